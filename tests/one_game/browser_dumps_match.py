#!/usr/bin/env python3
"""Whether a host dump and a browser build's dump are the same but for what the browser does not offer.

The browser cannot go full screen by itself at start (only at the player's click), so its Options screen
(screen 7) has no "full screen at start" line: one button fewer, whose pointer mark must be one the host
has. Everything else must be equal. Usage: browser_dumps_match.py HOST.json BROWSER.json
"""
import json
import sys

OPTIONS_SCREEN = 7


def main(host_path, browser_path):
    with open(host_path, encoding="utf-8") as f:
        host = json.load(f)
    with open(browser_path, encoding="utf-8") as f:
        browser = json.load(f)
    host_options = host["screens"][OPTIONS_SCREEN]
    browser_options = browser["screens"][OPTIONS_SCREEN]
    if host_options["buttons"] != browser_options["buttons"] + 1:
        return False
    marks = host_options["mouseOver"]
    for left_out in range(len(marks)):
        candidate = dict(host_options, buttons=host_options["buttons"] - 1,
                         mouseOver=marks[:left_out] + marks[left_out + 1:])
        trial = dict(host, screens=host["screens"][:OPTIONS_SCREEN] + [candidate] +
                     host["screens"][OPTIONS_SCREEN + 1:])
        if trial == browser:
            return True
    return False


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1], sys.argv[2]) else 1)
