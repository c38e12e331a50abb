#!/usr/bin/env bash
# Starts a private CUPS server for the tests in the folder given (its own configuration,
# spool and socket; nothing of the machine's own CUPS is used) with one queue,
# "tamsell-pdf" ("Tamsell Test PDF"), whose backend writes each job's PDF to DIR/out.
# Prints the server's process id. Stop it with: kill PID.
set -euo pipefail
dir=$1
src=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$dir"/{etc,bin/backend,spool,tmp,cache,state,log,out}
chmod 755 "$dir"
chmod 1777 "$dir/out"
for d in daemon filter notifier cgi-bin monitor driver; do
  [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$dir/bin/$d"
done
install -m 0700 "$src/tamsellpdf" "$dir/bin/backend/tamsellpdf"  # run as the server's user
user=$(id -un)
group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then user=lp; group=lp; fi
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
ServerBin $dir/bin
DataDir /usr/share/cups
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User $user
Group $group
SystemGroup $(id -gn)
FileDevice No
CONF
cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -S "$dir/cups.sock" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null; exit 1; }
  sleep 0.1
done
export CUPS_SERVER="$dir/cups.sock"
lpadmin -p tamsell-pdf -D "Tamsell Test PDF" -v "tamsellpdf:$dir/out" -E >&2 \
  || { cat "$dir/log/error_log" >&2; kill "$pid"; exit 1; }
echo "$pid"
