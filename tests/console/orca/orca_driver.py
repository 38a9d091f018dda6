# SPDX-License-Identifier: GPL-3.0-or-later
# Starts speech, Orca and the window on the session bus it runs on, reads the accessible tree with
# pyatspi, types with xdotool and checks what Orca says after each step. With --run, starts Orca
# (without its debug output) and then runs COMMAND with Orca attached, for benchmarks; with
# --echo, starts COMMAND under Orca, types 60 keys at machine speed and says how long Orca took
# to echo them.
#   orca_driver.py CALCORELLA
#   orca_driver.py --run COMMAND [ARGS...]
#   orca_driver.py --echo COMMAND [ARGS...]
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CALCORELLA = sys.argv[1]
TMP = tempfile.mkdtemp(prefix="calcorella-orca-")
LOG = os.path.join(TMP, "orca.log")
SPEECH_CONFIG = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""
# Orca 43 writes its debug file block-buffered: this opens it line-buffered, so that each step
# can read what it caused.
ORCA_LINE_BUFFERED = """
import builtins, runpy, sys
_open = builtins.open
def _line_open(file, mode="r", *args, **kwargs):
    if file == sys.argv[-1] and "w" in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_open
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

failures = []
processes = []


def environment():
    env = dict(os.environ)
    run = os.path.join(TMP, "run")
    os.makedirs(run, mode=0o700)
    config = os.path.join(TMP, "config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write(SPEECH_CONFIG)
    env.update(HOME=TMP, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=run,
               XDG_DATA_HOME=os.path.join(TMP, "data"), GSETTINGS_BACKEND="memory",
               LC_ALL="C.UTF-8", NO_AT_BRIDGE="0")
    return env


def start(args, env, **kwargs):
    process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, **kwargs)
    processes.append(process)
    return process


def orca_log():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


def speech():
    # An utterance may span lines; Orca indents its continuation lines in the debug file.
    said = re.findall(r"SPEECH OUTPUT: '(.*?)'(?: ?\{|\[|\n)", orca_log(), re.S)
    return [re.sub(r"\n {18}", "\n", line) for line in said]


def settle(before, quiet=1.2, limit=10.0):
    """Waits until Orca has said something after `before` utterances and then nothing new for
    `quiet` seconds, or for `limit` seconds at most; returns what it said."""
    deadline = time.monotonic() + limit
    said = speech()
    calm_since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = speech()
        if now != said:
            said, calm_since = now, time.monotonic()
        elif len(said) > before and time.monotonic() - calm_since >= quiet:
            break
    return said[before:]


def keys(*names):
    before = len(speech())
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.3)
    return settle(before)


KEYSYMS = {"^": "asciicircum", "/": "slash", " ": "space"}


def typed(text):
    """Types each character as one key, released before its modifiers, as people type."""
    return keys(*(KEYSYMS.get(c, c) for c in text))


def menu_bar():
    """Alt alone gives the keyboard to the menu bar; now and then Qt misses the lone Alt."""
    said = []
    for _ in range(3):
        before = len(speech())
        for action in ("keydown", "keyup"):
            subprocess.run(["xdotool", action, "alt"], check=True)
            time.sleep(0.3)
        said += settle(before)
        if "File." in said:
            break
    return said


# Orca 48 words some things otherwise than Orca 43: each tuple holds the wordings of one thing.
CARET = ("caret", "^")


def combo(label, value):
    """A focused list as Orca 43 reads it ("Precision: combo box.", "15.") or as Orca 48 does
    ("Precision: 15 combo box 15.")."""
    return [(f"{label}: combo box", f"{label}: {value} combo box"), value]


def check(step, said, wanted, unwanted=(), once=()):
    """The wanted phrases (a tuple: one of its wordings) come in this order in the step's speech;
    no utterance is an unwanted one; each phrase of once is said exactly once."""
    print(f"{step}: {said}")
    text = "\n".join(said)
    position = 0
    for phrase in wanted:
        wordings = phrase if isinstance(phrase, tuple) else (phrase,)
        hits = [(text.find(w, position), w) for w in wordings if text.find(w, position) >= 0]
        if not hits:
            wanted_text = " or ".join(repr(w) for w in wordings)
            failures.append(f"{step}: Orca did not say {wanted_text} (in order); it said {said}")
            return
        found, wording = min(hits)
        position = found + len(wording)
    for phrase in unwanted:
        if any(utterance.strip() == phrase for utterance in said):
            failures.append(f"{step}: Orca said {phrase!r}; it said {said}")
    for phrase in once:
        if text.count(phrase) != 1:
            failures.append(f"{step}: Orca said {phrase!r} {text.count(phrase)} times; it said "
                            f"{said}")


def accessibles():
    """The program's accessible objects by role name, or None where AT-SPI does not show it."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a and a.name == "Calcorella"), None)
    if app is None:
        failures.append("AT-SPI: no application named Calcorella")
        return None
    found = {}

    def walk(node, depth=0):
        if depth > 12:
            return
        for child in node:
            if child is None:
                continue
            found.setdefault(child.getRoleName(), []).append(child)
            walk(child, depth + 1)

    walk(app)
    return found


# Orca 48 now and then presents the Enter key only once the dialog it opened has the focus, and
# then takes the dialog's first list for the locus of focus without reading it.
LIST_TAKEN_UNREAD = re.compile(r"Changing locus of focus from \[dialog: [^\n]*\] to "
                               r"\[combo box: [^\n]*\]\. Notify: False")


def open_format_dialog():
    """Enter on the Format item; where Orca took the first list unread, Tab and back to it, as a
    user would to hear it."""
    logged = len(orca_log())
    said = keys("Return")
    if LIST_TAKEN_UNREAD.search(orca_log()[logged:]):
        print(f"the format dialog opened: {said}; Orca presented the Enter key after the dialog "
              "took the focus and took its list unread, so Tab and back")
        said += keys("Tab", "shift+Tab")
    return said


def qt_version():
    """The window's Qt version as AT-SPI reports it, as (major, minor)."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a and a.name == "Calcorella"), None)
    version = app.toolkitVersion if app else ""
    return tuple(int(part) for part in version.split(".")[:2] if part.isdigit())


def other_orcas(ours):
    """Orca starts once per user: the other Orca processes of this user, as pgrep lists them."""
    listed = subprocess.run(["pgrep", "-a", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.splitlines()
    return [line for line in listed if ours is None or line.split()[0] != str(ours.pid)]


def wait_for_other_orcas(limit=120.0):
    """Another test run on this machine (a CI run beside this one) may hold the user's Orca for a
    minute or two: this one waits its turn rather than fail."""
    deadline = time.monotonic() + limit
    others = other_orcas(None)
    if others:
        print(f"screen-reader: waiting for another Orca of this user to end ({'; '.join(others)})")
    while others and time.monotonic() < deadline:
        time.sleep(2)
        others = other_orcas(None)


def labelled_lists_check():
    import pyatspi

    found = accessibles() or {}
    labels = []
    for combo in found.get("combo box", []):
        for relation in combo.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels.append(relation.getTarget(0).name)
    print(f"list labels: {labels}")
    if labels != ["Format:", "Precision:", "Digits:"]:
        failures.append(f"AT-SPI: the format lists are labelled {labels}")


def about_box_check():
    found = accessibles() or {}
    dialogs = [d.name for d in found.get("dialog", [])]
    links = [link.name for link in found.get("link", [])]
    print(f"dialogs: {dialogs}, links: {links}")
    if "About Calcorella" not in dialogs or links != ["Quorvanthesoft on the web"]:
        failures.append(f"AT-SPI: About box dialogs {dialogs}, links {links}")


def accessible_checks():
    found = accessibles()
    if found is None:
        return
    texts = found.get("text", [])
    if len(texts) != 1:
        failures.append(f"AT-SPI: {len(texts)} text fields, want the console alone")
    else:
        console = texts[0]
        print(f"console: {console.name!r}, {console.description!r}")
        if console.name != "Calculator console" or "Enter" not in console.description:
            failures.append(f"AT-SPI: console named {console.name!r}, {console.description!r}")
    names = {label.name for label in found.get("label", [])}
    for panel in ["Input length", "Selection start", "Selection length", "Caret column",
                  "Caret line", "Maker"]:
        if not any(name.startswith(panel) for name in names):
            failures.append(f"AT-SPI: no status panel named {panel!r} among {sorted(names)}")


def run_attached(command):
    env = environment()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
    time.sleep(1)
    start([sys.executable, "/usr/bin/orca", "-u", os.path.join(TMP, "orca")], env)
    time.sleep(5)
    return subprocess.run(command, env=dict(env, QT_QPA_PLATFORM="xcb")).returncode


DESCRIPTION = ("Type an expression after the prompt; Enter evaluates it and writes the answer "
               "below; Up reads earlier lines.")
ECHOED = "1+2*3-4/5+6*7-8/9+" * 3 + "123456"


def echo_time(command, env):
    """Seconds from the first of 60 keys typed at machine speed to Orca's last utterance."""
    start(command, env)
    settle(len(speech()), quiet=3.0, limit=30.0)
    before = len(speech())
    began = time.monotonic()
    subprocess.run(["xdotool", "type", "--delay", "1", ECHOED], check=True)
    said, last_change = speech(), time.monotonic()
    while time.monotonic() - last_change < 3.0:
        time.sleep(0.02)
        if speech() != said:
            said, last_change = speech(), time.monotonic()
    print(f"echo of {len(ECHOED)} keys in {os.path.basename(command[-1])}: "
          f"{last_change - began:.2f} s, {len(said) - before} utterances")
    return 0


def start_orca(env):
    """Orca with its debug output, once it has spoken; None where it said nothing."""
    wait_for_other_orcas()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
    time.sleep(1)
    orca = start([sys.executable, "-c", ORCA_LINE_BUFFERED, "-u", os.path.join(TMP, "orca"),
                  "--debug-file", LOG], env)
    settle(0, quiet=2.0, limit=30.0)
    if speech():
        return orca
    others = other_orcas(orca)
    why = f": another Orca runs for this user ({'; '.join(others)})" if others else ""
    print(f"screen-reader: Orca said nothing at start{why}", file=sys.stderr)
    return None


def main():
    if CALCORELLA == "--run":
        return run_attached(sys.argv[2:])
    env = environment()
    if not start_orca(env):
        return 1
    app_env = dict(env, QT_QPA_PLATFORM="xcb")
    if CALCORELLA == "--echo":
        return echo_time(sys.argv[2:], app_env)
    start([CALCORELLA], app_env)
    check("window opens", settle(len(speech()), quiet=2.0, limit=30.0),
          ["Calcorella", "Calculator console", DESCRIPTION])
    accessible_checks()

    check("typing is echoed", typed("2^10"), ["2", CARET, "1", "0"])
    check("Enter speaks the answer", keys("Return"), ["= 1024"], ["space"], once=["= 1024"])
    check("Up reads the line above", keys("Up"), [" "])
    check("Up again reads the answer", keys("Up"), ["= 1024"])
    keys("ctrl+End")
    check("an error report is spoken", typed("1/") + keys("Return"),
          ["!", "Syntax is wrong", "\u2192", "Wrong Place of /"], ["space"],
          once=["Syntax is wrong"])
    check("menus", menu_bar() + keys("Down"), ["File", "Clear Screen"])
    check("the next menu", keys("Right"), ["Undo"], ["Calculator console text."])
    check("the next menu", keys("Right"), ["Back Color"], ["Calculator console text."])
    check("format item", keys("Down", "Down", "Down"), ["Format"])
    check("the format dialog opens", open_format_dialog(),
          ["Format of Floting-Point Numbers dialog", *combo("Format", "General")])
    labelled_lists_check()
    version = qt_version()
    announces = version >= (6, 8)
    qt = ".".join(map(str, version))
    rule_said = keys("Down")
    check("Down in the format list says the new value", rule_said, ["Exponent"])
    if announces:
        check("... and what the format's rule changed", rule_said, ["precision 15, digits 4"])
    else:
        print(f"... and what the format's rule changed: not checked, Qt {qt} has no "
              "announcements; the list's description holds it while the list has the focus")
    check("Tab to the precision", keys("Tab"), combo("Precision", "15"))
    check("Up in the precision list says the new value", keys("Up"), ["14"])
    check("Tab to the digits", keys("Tab"), combo("Digits", "4"))
    limit_said = keys("Down")
    check("Down past the digits limit says the value put back", limit_said, ["4"])
    if announces:
        check("... and why", limit_said, ["4; Exponent shows at most 4 digits"])
    else:
        print(f"... and why: not checked, Qt {qt} has no announcements")
    check("back to the format", keys("shift+Tab", "shift+Tab"),
          [*combo("Precision", "14"), *combo("Format", "Exponent")])
    check("back in the console, its name alone", keys("Tab", "Tab", "Tab", "Tab", "space"),
          ["Calculator console"], [DESCRIPTION])
    check("the About box opens", menu_bar() + keys("Down", "Left", "Down", "Return"),
          ["About Calcorella dialog", "Calcorella 2 for Qt 6", "Date of build"])
    about_box_check()
    check("Tab to the link", keys("Tab"), ["Quorvanthesoft on the web link"])
    return 0


code = 1
try:
    code = main()
finally:
    for process in reversed(processes):
        process.terminate()
    for process in reversed(processes):
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
for failure in failures:
    print("FAIL:", failure)
code = code or (1 if failures else 0)
# Orca's debug output stays for a look where something failed.
if code and CALCORELLA != "--run":
    print(f"Orca's debug output: {LOG}")
else:
    shutil.rmtree(TMP, ignore_errors=True)
sys.exit(code)
