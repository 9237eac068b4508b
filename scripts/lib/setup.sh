# Shared set-up for the scripts: install Debian packages that are missing.
# ensure_packages PKG... : installs (as root, with apt-get) every PKG whose
# dpkg status is not "installed".
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root, or install them)" >&2
    return 1
  fi
  echo "installing: ${missing[*]}"
  if [ -z "${QXCORE_APT_UPDATED:-}" ]; then
    apt-get update -qq
    export QXCORE_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_foreign_arch ARCH : adds the dpkg architecture ARCH (as root) if it is
# missing, and makes the next ensure_packages refresh the package lists, which
# only then carry ARCH's packages.
ensure_foreign_arch() {
  local arch=$1
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "dpkg architecture $arch missing (run as root, or add it)" >&2
      return 1
    fi
    echo "adding dpkg architecture $arch"
    dpkg --add-architecture "$arch"
    unset QXCORE_APT_UPDATED
  elif ! apt-cache policy "libc6:$arch" 2>/dev/null | grep -q 'Candidate: [0-9]'; then
    unset QXCORE_APT_UPDATED
  fi
}
