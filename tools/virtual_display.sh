# Sourced by the scripts that run the viewer on a virtual display.
# start_virtual_display FOLDER: starts an X server of the caller's own (640 x 480, no TCP) and
# exports DISPLAY. The server takes a free display number itself (-displayfd) and writes it to a
# file made for this call alone in FOLDER, the caller's own work folder: servers started side by
# side, or one after another by the same caller, never read each other's number. The file is gone
# again once read. Waits up to 30 s for the number, and fails at once when the server dies. Its
# process id is left in virtual_display_pid, for the caller to end it; a server that did not come
# up is ended here.
start_virtual_display() {
    local number_file number
    number_file=$(mktemp "$1/display-XXXXXX") || return 1
    # The server's redirection makes the file anew: until it has, there is nothing to read.
    rm -f "$number_file"
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 600); do
        # The server writes the number and then a newline; read takes a line only once it has its
        # newline, so a number caught half written (1 of 12) is never taken.
        if [ -e "$number_file" ] && IFS= read -r number <"$number_file" && [ -n "$number" ]; then
            export DISPLAY=":$number"
            rm -f "$number_file"
            return 0
        fi
        kill -0 "$virtual_display_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$virtual_display_pid" 2>/dev/null || true
    return 1
}
