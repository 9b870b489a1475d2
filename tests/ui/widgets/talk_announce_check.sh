#!/usr/bin/env bash
# The talk panel alone (talk_window) in a real window under Xvfb, on a session
# bus of its own with the desktop's accessibility service: the lines that
# arrive must reach a screen reader (talk_announce_check.py listens as one).
# Usage: tests/ui/widgets/talk_announce_check.sh OUTPUT_DIR TALK_WINDOW_BINARY
source "$(dirname "$(realpath "$0")")/../../support/own_bus.sh"
source "$(dirname "$0")/../../support/xgame.sh"
# Qt speaks to the accessibility service only when told to or when a screen
# reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$work"
QT_QPA_PLATFORM=xcb /usr/bin/python3 "$root/tests/ui/widgets/talk_announce_check.py" "$kelvora" ||
    fail "the talk's lines are not announced"
