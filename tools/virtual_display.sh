# Sourced by the scripts that run the viewer on a virtual display.
# start_virtual_display FILE: starts an X server of the caller's own (640 x 480, no TCP), which
# writes its display number to FILE, waits up to 5 s for it, and exports DISPLAY. Its process
# id is left in virtual_display_pid, for the caller to end it. Fails when no server comes up.
start_virtual_display() {
    local display_file=$1
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    [ -s "$display_file" ] || return 1
    export DISPLAY=":$(cat "$display_file")"
}
