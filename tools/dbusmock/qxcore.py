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

The template adds WaitForCall(method, timeout_ms) on the interface
com.halvern.QXCore.Mock, as qxcore-sim's control interface has it: it
answers (timestamp, args) of the oldest call of METHOD that no earlier
WaitForCall took, also one made before, as soon as there is one, or the
error com.halvern.QXCore.Mock.Error.Timeout after TIMEOUT_MS. Other calls
are answered meanwhile. With dbus-python:

    mock = dbus.Interface(bus.get_object('com.core.qx', '/com/core/qx'),
                          'com.halvern.QXCore.Mock')
    timestamp, args = mock.WaitForCall('set_navi_focus', 5000, timeout=10)

python-dbusmock's own call log (GetMethodCalls, GetCalls, its standard
output) keeps every argument as received, the pairing secret of
send_bt_auth_data included; qxcore-sim and qxcore-cli redact it.
'''
import os
import xml.etree.ElementTree as ElementTree

import dbus
from gi.repository import GLib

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


WAIT_IFACE = 'com.halvern.QXCore.Mock'


def _take(mock, method):
    '''The oldest entry of the call log for METHOD not taken yet, taken.'''
    for entry in mock.call_log:
        if entry[1] == method and not any(entry is t for t in mock.qxcore_taken):
            mock.qxcore_taken.append(entry)
            return entry
    return None


def _serve_waiters(mock):
    for waiter in list(mock.qxcore_waiters):
        entry = _take(mock, waiter[0])
        if entry is not None:
            mock.qxcore_waiters.remove(waiter)
            GLib.source_remove(waiter[3])
            waiter[1](dbus.UInt64(entry[0]), dbus.Array(entry[2], signature='v'))


@dbus.service.method(WAIT_IFACE, in_signature='su', out_signature='tav',
                     async_callbacks=('ok_cb', 'err_cb'))
def WaitForCall(self, method, timeout_ms, ok_cb, err_cb):
    '''(timestamp, args) of the oldest call of METHOD no earlier wait took,
    waiting up to TIMEOUT_MS for one.'''
    entry = _take(self, method)
    if entry is not None:
        ok_cb(dbus.UInt64(entry[0]), dbus.Array(entry[2], signature='v'))
        return
    waiter = [method, ok_cb, err_cb, 0]

    def expire():
        self.qxcore_waiters.remove(waiter)
        err_cb(dbus.exceptions.DBusException(
            'no call of %s within %d ms' % (method, timeout_ms),
            name=WAIT_IFACE + '.Error.Timeout'))
        return False

    waiter[3] = GLib.timeout_add(max(1, timeout_ms), expire)
    self.qxcore_waiters.append(waiter)


def load(mock, parameters):
    mock.AddMethods(MAIN_IFACE, methods(parameters.get('xml', _XML)))
    if not hasattr(mock, 'qxcore_waiters'):  # once, also when Reset loads it again
        mock.qxcore_taken, mock.qxcore_waiters = [], []
        emit = mock.MethodCalled

        # Every logged call goes through MethodCalled: a waiter is answered
        # as soon as its call is in the log.
        def method_called(name, args):
            emit(name, args)
            _serve_waiters(mock)

        mock.MethodCalled = method_called
