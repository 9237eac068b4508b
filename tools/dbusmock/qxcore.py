'''python-dbusmock template of the qxcore core service

Serves com.core.qx at /com/core/qx on the session bus with every method of
com.halvern.QXCore.dbus, each answering success (kiv_result 0 for the
methods that reply one), so that a head unit on qxcore runs against it. The
methods and their signatures are read from the installed interface
description (share/dbus-1/interfaces/com.halvern.QXCore.dbus.xml, found
beside this template's share/qxcore/dbusmock/ directory); the parameter
"xml" names another file.

    python3 -m dbusmock --template /usr/share/qxcore/dbusmock/qxcore.py

Then drive it with the usual interface org.freedesktop.DBus.Mock on
/com/core/qx: AddMethod to change an answer (e.g. 'ret = 3' for a failing
kiv_result), EmitSignal('com.halvern.QXCore.dbus', 'navi_focus_cb', 'i',
[1]) to send an event, GetMethodCalls('set_navi_focus') to see the calls.
'''
import os
import xml.etree.ElementTree as ElementTree

BUS_NAME = 'com.core.qx'
MAIN_OBJ = '/com/core/qx'
MAIN_IFACE = 'com.halvern.QXCore.dbus'
SYSTEM_BUS = False

_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'dbus-1',
                    'interfaces', MAIN_IFACE + '.xml')


def methods(xml_path=_XML):
    '''(name, in_sig, out_sig, code) of every method of the interface, each
    answering success.'''
    iface = next(i for i in ElementTree.parse(xml_path).getroot().iter('interface')
                 if i.get('name') == MAIN_IFACE)
    rows = []
    for method in iface.iter('method'):
        args = method.findall('arg')
        in_sig = ''.join(a.get('type') for a in args if a.get('direction', 'in') == 'in')
        out_sig = ''.join(a.get('type') for a in args if a.get('direction') == 'out')
        # The only reply of the interface is kiv_result (i); 0 means success.
        rows.append((method.get('name'), in_sig, out_sig, 'ret = 0' if out_sig else ''))
    return rows


def load(mock, parameters):
    mock.AddMethods(MAIN_IFACE, methods(parameters.get('xml', _XML)))
