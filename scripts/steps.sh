# Sourced by the run, test and bench commands: a step that fails says which step it was
# and why, on standard error, after what the step wrote itself.
# tolvex_step TEXT COMMAND...: runs the command and returns its status; when that is not
# 0, the line "<command>: <TEXT> failed (exit N)" follows.
tolvex_step() {
    local text=$1 rc=0
    shift
    "$@" || rc=$?
    ((rc == 0)) || echo "${0##*/}: $text failed (exit $rc)" >&2
    return "$rc"
}
