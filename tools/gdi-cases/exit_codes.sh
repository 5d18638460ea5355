#!/bin/sh
# Checks what gdi-cases prints and returns: 0 when all cases pass, 1 when
# one fails (with both pictures), 2 for no argument, an unreadable file or a
# malformed line (named on standard error).
tool="$1"
data="$2"
status=0
expect() { # expected-code description command...
    code="$1"; what="$2"; shift 2
    "$@" >/tmp/gdi-cases-out.$$ 2>&1
    got=$?
    if [ "$got" != "$code" ]; then
        echo "FAIL: $what exited $got, expected $code"; cat /tmp/gdi-cases-out.$$; status=1
    fi
}
contains() { # text description
    if ! grep -q -- "$1" /tmp/gdi-cases-out.$$; then
        echo "FAIL: $2: no \"$1\" in:"; cat /tmp/gdi-cases-out.$$; status=1
    fi
}
expect 0 "passing case" "$tool" "$data/pass.cases"; contains "ok tiny_line" "passing case"
expect 1 "failing case" "$tool" "$data/pass.cases" "$data/fail.cases"
contains "FAIL tiny_line_with_end" "failing case"; contains "#### | ###." "failing case"
expect 2 "no argument" "$tool"
expect 2 "missing file" "$tool" "$data/no-such.cases"; contains "no-such.cases: cannot be read" "missing file"
expect 2 "malformed line" "$tool" "$data/malformed.cases"; contains "malformed.cases: line 4" "malformed line"
rm -f /tmp/gdi-cases-out.$$
exit $status
