#!/usr/bin/env bash
# Runs a test program against a print system of its own: a cupsd with its own folders, listening
# on a Unix socket in a temporary folder only, with two queues of the CUPS-PDF driver whose
# output goes to files (PDF, default paper A4, the default queue; Letter, default paper Letter),
# set as the CUPS web page sets a queue's default paper. The program finds it through
# CUPS_SERVER, the folder through QV_CUPS_FOLDER (the queues' output in out/NAME.ps) and the
# daemon through QV_CUPSD_PID. Where no cupsd can start, the program runs without them and
# QV_CUPS_SKIP says why. The daemon is stopped whatever becomes of the program.
# Usage: private-cups.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
folder=$(mktemp -d /tmp/qv-cups.XXXXXX)
chmod 755 "$folder"
pid=""
stop() {
  if [ -n "$pid" ]; then
    # A daemon the test stopped (SIGSTOP) takes no TERM until it runs again.
    kill -CONT "$pid" 2>/dev/null
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap stop EXIT

skip() {
  echo "private-cups: $*; the print system's tests are skipped" >&2
  export QV_CUPS_SKIP="$*"
  "${program[@]}"
  exit $?
}
program=("$@")
mkdir -p "$folder"/{spool,cache,state,log,out}
cat >"$folder/cupsd.conf" <<EOF
Listen $folder/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$folder/cups-files.conf" <<EOF
ServerRoot $folder
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/spool
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
FileDevice Yes
EOF

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
command -v cupsd >/dev/null || skip "cupsd is not installed (Debian cups-daemon)"
[ -f "$ppd" ] || skip "$ppd is missing (Debian printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || skip "cupsd needs to start as root"
cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" >"$folder/log/cupsd" 2>&1 &
pid=$!
export CUPS_SERVER=$folder/cups.sock
for _ in $(seq 100); do
  timeout 5 lpstat -r 2>/dev/null | grep -q 'is running' && break
  kill -0 "$pid" 2>/dev/null || skip "cupsd did not start: $(tail -n 3 "$folder/log/error_log" "$folder/log/cupsd" 2>/dev/null)"
  sleep 0.1
done
timeout 5 lpstat -r 2>/dev/null | grep -q 'is running' || skip "cupsd did not answer within 10 s"
for queue in PDF:A4 Letter:Letter; do
  name=${queue%%:*}
  timeout 30 lpadmin -p "$name" -E -v "file://$folder/out/$name.ps" -P "$ppd" \
    -o "PageSize-default=${queue#*:}" 2>/dev/null || skip "the queue $name could not be made"
done
timeout 30 lpadmin -d PDF || skip "PDF could not be made the default queue"
export QV_CUPS_FOLDER=$folder QV_CUPSD_PID=$pid
"${program[@]}"
