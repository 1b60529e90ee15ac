#!/usr/bin/python3
"""The module's main screens as a screen reader meets them.

A private session bus, the AT-SPI registry and an X server of this run's own; the sample backend;
the demo host with Qt's accessibility bridge on. The host's tour stops on each screen and writes
what the window shows (its texts, the controls drawn greyed, whether a dialog is open); this
client then walks the accessible tree over AT-SPI, prints it and holds it against that:

- a showing control, heading, dialog or picture without a name;
- a text on screen that is in no name or description of the tree;
- a text read twice (a label inside a control of the same name);
- an unnamed panel around a single text (one thing on screen, met twice by a reader), or a text
  read as a panel (a named panel with nothing inside);
- while a dialog or sheet is open, anything behind it that a reader can reach;
- a control drawn greyed that the tree reports enabled;
- a text or heading that takes focus (a focusable state or a SetFocus action);
- texts read in another order than a sighted person reads them, top to bottom;
- two controls of one role and name that are different controls (a back arrow and a close cross
  both read "Close"), or a back arrow not read "Back";
- a control read without the state it shows (an answer open and chosen, an assessment done);
- a change a sighted user sees without moving (an error view, a countdown starting, a finished
  submission) that no alert announced as it showed (the AT-SPI event
  object:state-changed:showing of an alert, which Orca speaks).

It moves on from screen to screen by AT-SPI actions alone, as a reader's user does.

    screen_reader_walk.py HOST BACKEND [TREE_DIR]

KINORA_READER_START_PAGE=<page>[,<page>…] walks only the screens from those start pages.
Exits 77 (skipped) where no session bus can start. Every wait is bounded, and so is the whole run.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
RUN_LIMIT_S = 420
STEP_LIMIT_S = 60
CALL_TIMEOUT_MS = 5000
PRESSES_LIMIT = 80

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "slider", "spin button", "link",
    "page tab", "combo box", "menu item", "list item", "check menu item", "radio menu item",
}
NAMED_ROLES = CONTROL_ROLES | {"heading", "dialog", "alert", "image", "animation"}
CONTAINER_ROLES = {"application", "frame", "window", "filler", "panel", "unknown", "layered pane", "scroll pane",
                   "list", "page tab list", "tool bar", "section", "grouping"}
SHOWN_STATES = ("enabled", "focusable", "focused", "checked", "selected", "expandable", "expanded", "busy",
                "modal", "checkable", "pressed", "read only")


CLOCK = re.compile(r"[\d:]+")
CLOCK_DIGIT = re.compile(r"\d")


class Failure(Exception):
    pass


def folded(text):
    return " ".join((text or "").split()).casefold()


class Children:
    """Processes started in groups of their own, each ended with its group at the end."""

    def __init__(self):
        self.processes = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def end_all(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)


def first_line(process, limit_s, what):
    """The first line the process prints on standard output, within the limit."""
    deadline = time.monotonic() + limit_s
    out = b""
    os.set_blocking(process.stdout.fileno(), False)
    while time.monotonic() < deadline:
        chunk = process.stdout.read()
        if chunk:
            out += chunk
            if b"\n" in out:
                return out.split(b"\n", 1)[0].decode().strip()
        if process.poll() is not None and not chunk:
            break
        time.sleep(0.05)
    raise Failure(f"{what} gave no address within {limit_s} s")


# Runs what arrived for the AT-SPI client (its events); set once the client is up.
PUMP = [lambda: None]


def wait_for(condition, limit_s, what, poll_s=0.1):
    deadline = time.monotonic() + limit_s
    while time.monotonic() < deadline:
        PUMP[0]()
        value = condition()
        if value:
            return value
        time.sleep(poll_s)
    raise Failure(f"{what} within {limit_s} s")


class Session:
    """The X server, the session bus with the accessibility bus and registry, and the backend."""

    def __init__(self, work, children, backend_exe):
        self.work = work
        self.children = children
        self.env = dict(os.environ)
        self.env["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
        os.mkdir(self.env["XDG_RUNTIME_DIR"], 0o700)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.start_bus()
        self.start_display()
        self.start_accessibility_bus()
        self.backend_url = self.start_backend(backend_exe)

    def start_bus(self):
        if shutil.which("dbus-daemon") is None:
            raise SkipRun("dbus-daemon is not installed (apt-get install dbus)")
        bus = self.children.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        try:
            address = first_line(bus, 10, "the session bus")
        except Failure as failure:
            raise SkipRun(f"no session bus could start: {failure}")
        if not address:
            raise SkipRun("no session bus could start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_display(self):
        if shutil.which("Xvfb") is None:
            raise Failure("Xvfb is not installed (apt-get install xvfb)")
        read_end, write_end = os.pipe()
        self.children.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env)
        os.close(write_end)
        display = b""
        deadline = time.monotonic() + 15
        os.set_blocking(read_end, False)
        while time.monotonic() < deadline and not display.endswith(b"\n"):
            try:
                display += os.read(read_end, 64)
            except BlockingIOError:
                time.sleep(0.05)
        os.close(read_end)
        if not display.strip():
            raise Failure("Xvfb did not start within 15 s")
        self.env["DISPLAY"] = ":" + display.decode().strip()

    def start_accessibility_bus(self):
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise Failure("the AT-SPI bus launcher is missing (apt-get install at-spi2-core)")
        self.children.start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=self.env)

    def start_backend(self, backend_exe):
        log = open(os.path.join(self.work, "backend.log"), "w+")
        self.children.start([backend_exe, "--host", "127.0.0.1", "--port", "0", "--db",
                             os.path.join(self.work, "reader.db"), "--api-key", "reader-key"],
                            stdout=log, stderr=subprocess.STDOUT, env=self.env)

        def url():
            log.seek(0)
            for word in log.read().split():
                if word.startswith("http://127.0.0.1:"):
                    return word
            return None
        return wait_for(url, 20, "the sample backend did not start")


class SkipRun(Exception):
    pass


class Reader:
    """The AT-SPI side: the tree of the demo host's window, its checks and its actions."""

    def __init__(self, env):
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = env["DISPLAY"]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.atspi = Atspi
        self.glib = GLib
        Atspi.init()
        Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        # What a reader is told without asking: each alert that shows, by its name, in order.
        self.announced = []
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:showing")
        PUMP[0] = self.pump

    def pump(self):
        context = self.glib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def heard(self, event, *_):
        try:
            if event.detail1 == 1 and event.source is not None and event.source.get_role_name() == "alert":
                self.announced.append(event.source.get_name() or "")
        except self.glib.Error:
            pass  # gone before it could be read

    def application(self, pid):
        def found():
            desktop = self.atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None
        return wait_for(found, 30, "the demo host never showed on the accessibility bus")

    def states(self, node):
        state_set = node.get_state_set()
        return {nick for nick in SHOWN_STATES + ("showing", "visible")
                if state_set.contains(getattr(self.atspi.StateType, nick.upper().replace(" ", "_")))}

    def tree(self, app):
        """Every node as {role, name, description, states, actions, depth, path} in tree order."""
        app.clear_cache()
        nodes = []

        def visit(node, depth, path):
            if node is None or depth > 60:
                return
            try:
                action = node.get_action_iface()
                actions = [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []
                entry = {"role": node.get_role_name(), "name": node.get_name() or "",
                         "description": node.get_description() or "", "states": self.states(node),
                         "actions": actions, "depth": depth, "path": path, "node": node}
                count = node.get_child_count()
            except self.glib.Error:
                return  # gone while the walk went on
            nodes.append(entry)
            inner = path + [len(nodes) - 1]
            for index in range(count):
                visit(node.get_child_at_index(index), depth + 1, inner)
        visit(app, 0, [])
        return nodes

    def press(self, app, name, action="Press"):
        """Does the named action of the showing control called `name`, as a reader's user does."""
        def control():
            for entry in self.tree(app):
                if "showing" in entry["states"] and folded(entry["name"]) == folded(name) \
                        and action in entry["actions"]:
                    return entry
            return None
        entry = wait_for(control, STEP_LIMIT_S, f'no showing control "{name}" offers {action}')
        entry["node"].get_action_iface().do_action(entry["actions"].index(action))
        return entry["node"]

    def gone(self, node):
        try:
            return "showing" not in self.states(node)
        except self.glib.Error:
            return True

    def press_until(self, app, name, until, action="Press"):
        """Presses the control called `name` until a node called `until` shows, each press once
        the view it was pressed on has gone."""
        for _ in range(PRESSES_LIMIT):
            if any(folded(n["name"]) == folded(until) for n in showing(self.tree(app))):
                return
            pressed = self.press(app, name, action)
            wait_for(lambda: self.gone(pressed), STEP_LIMIT_S, f'"{name}" stayed after it was pressed', poll_s=0.02)
        raise Failure(f'"{until}" did not show after {PRESSES_LIMIT} presses of "{name}"')


def showing(nodes):
    return [n for n in nodes if "showing" in n["states"]]


def printed(nodes):
    lines = []
    for n in showing(nodes):
        states = ",".join(s for s in SHOWN_STATES if s in n["states"])
        description = f' — "{n["description"]}"' if n["description"] and n["description"] != n["name"] else ""
        lines.append("  " * n["depth"] + f'{n["role"]} "{n["name"]}"{description} [{states}]')
    return "\n".join(lines)


# Texts whose tops lie closer than this are on one line: either may be read first.
SAME_LINE_PX = 12
TEXT_ROLES = ("label", "heading")


def read_at(words, said, start=0):
    """Where in the reader's order (an index into `said`, from `start` on) the text is read, or None."""
    shape = CLOCK_DIGIT.sub("#", words) if CLOCK.fullmatch(words) else None
    for index in range(start, len(said)):
        if words in said[index] or (shape is not None and shape in CLOCK_DIGIT.sub("#", said[index])):
            return index
    return None


def order_problems(shown_texts, said):
    """The first text that a reader meets before one a sighted person sees above it.

    The texts are followed through what the reader says, top to bottom: each must be said after
    the texts of the lines above it (a short text may also be said earlier, as part of a name).
    Texts on one line may be read in either order."""
    cursor = 0
    line_start = 0
    line_y = None
    previous = None
    for text in shown_texts:
        words = folded(text["text"])
        if read_at(words, said) is None:
            continue  # missing altogether: a fault of its own
        if line_y is None or text["y"] - line_y > SAME_LINE_PX:
            line_start, line_y = cursor, text["y"]
        at = read_at(words, said, line_start)
        if at is None:
            return [f'"{text["text"]}" is read before "{previous["text"]}", which is above it']
        cursor = max(cursor, at)
        previous = text
    return []


def problems(nodes, shown):
    """What a reader would miss or be misled by, against what the window shows."""
    found = []
    visible = showing(nodes)
    for n in visible:
        if n["role"] in NAMED_ROLES and not n["name"].strip():
            found.append(f'a showing {n["role"]} has no name')
        if n["role"] == "label" and not n["name"].strip():
            found.append("a showing label reads nothing")
        if n["role"] in TEXT_ROLES and ("SetFocus" in n["actions"] or "focusable" in n["states"]):
            found.append(f'the {n["role"]} "{n["name"]}" takes focus')
        named_above = next((nodes[i] for i in reversed(n["path"]) if nodes[i]["name"].strip()), None)
        if n["role"] == "label" and named_above is not None and folded(named_above["name"]) == folded(n["name"]) \
                and named_above["role"] not in ("frame", "application"):
            found.append(f'"{n["name"]}" is read twice: a label inside a {named_above["role"]} of that name')

    for i, n in enumerate(nodes):
        inner = [c for c in visible if c["path"] and c["path"][-1] == i]
        if "showing" in n["states"] and n["role"] == "panel" and not n["name"].strip() \
                and len(inner) == 1 and inner[0]["role"] == "label":
            found.append(f'the text "{inner[0]["name"]}" is read inside an unnamed panel of its own')
        if "showing" in n["states"] and n["role"] == "panel" and n["name"].strip() \
                and not any(c["path"] and c["path"][-1] == i for c in nodes):
            found.append(f'the text "{n["name"]}" is read as a panel')

    dialogs = [i for i, n in enumerate(nodes) if "showing" in n["states"] and n["role"] in ("dialog", "alert")]
    reachable = visible
    if shown["modal"]:
        if not dialogs:
            found.append("a dialog is open but the tree shows none")
        else:
            inside = set(dialogs)
            behind = [n for i, n in enumerate(nodes) if "showing" in n["states"] and i not in inside
                      and not inside.intersection(n["path"]) and n["role"] not in CONTAINER_ROLES]
            for n in behind:
                found.append(f'behind the open dialog a reader reaches the {n["role"]} "{n["name"]}"')
            reachable = [n for i, n in enumerate(nodes) if "showing" in n["states"]
                         and (i in inside or inside.intersection(n["path"]))]

    # What a reader says, in the order it says it: each node's name, then its description. A clock
    # moves on between the host's look and the reader's, so a clock is matched by its shape.
    said = [folded(part) for n in reachable for part in (n["name"], n["description"])]
    readable = [text for text in shown["texts"] if text["modal"] or not shown["modal"]]
    for text in readable:
        if read_at(folded(text["text"]), said) is None:
            found.append(f'the text "{text["text"]}" is not in the tree')
    found += order_problems(readable, said)

    found += same_name_problems(reachable, shown)
    found += repeated_name_problems(reachable)

    if shown["greyed"] is None:
        found.append("the host could not tell which controls are drawn greyed")
    for grey in shown["greyed"] or []:
        matches = [n for n in reachable if folded(n["name"]) == folded(grey["name"])]
        if any("enabled" in n["states"] for n in matches):
            found.append(f'"{grey["name"]}" looks disabled but is reported enabled')
    return found


BACK_ARROW = "custom-back-button"


def repeated_name_problems(reachable):
    """A text read and then read again at once as the name of the control after it."""
    named = [n for n in reachable if n["name"].strip()]
    return [f'"{text["name"]}" is read twice: a {text["role"]} and then a {control["role"]} of that name'
            for text, control in zip(named, named[1:])
            if text["role"] in TEXT_ROLES and control["role"] in CONTROL_ROLES
            and folded(text["name"]) == folded(control["name"])]


def same_name_problems(reachable, shown):
    """Controls a reader cannot tell apart though they do different things, and a misnamed back arrow.

    The host names each control's kind (its objectName); two controls of one role and name are
    one thing said twice only when they are of one kind (the rows of a list)."""
    found = []
    kinds = {}
    for control in shown.get("controls", []):
        kinds.setdefault(folded(control["name"]), set()).add(control["kind"])
        if control["kind"] == BACK_ARROW and folded(control["name"]) != "back":
            found.append(f'the back arrow is read "{control["name"]}", not "Back"')
    counted = {}
    for n in reachable:
        if n["role"] in CONTROL_ROLES and n["name"].strip():
            key = (n["role"], folded(n["name"]))
            counted[key] = counted.get(key, 0) + 1
    for (role, name), count in counted.items():
        if count > 1 and len(kinds.get(name, ())) > 1:
            found.append(f'{count} controls are read {role} "{name}" but are different controls '
                         f'({", ".join(sorted(kinds[name]))})')
    return found


class Visit:
    """One run of the demo host: a tour that stops on each screen for the reader."""

    def __init__(self, session, children, host_exe, tree_dir, start_page, tour, base_url=None):
        self.shots = tempfile.mkdtemp(dir=session.work)
        self.tree_dir = tree_dir
        self.log_path = os.path.join(self.shots, "host.log")
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))
        categories = '[{"name":"Strength","tags":["strength"]},{"name":"Mobility","tags":["mobility"]}]'
        self.host = children.start(
            [host_exe, "--api-key", "reader-key", "--user-id", "reader", "--base-url", base_url or session.backend_url,
             "--start-page", start_page, "--categories", categories, "--screenshots", self.shots,
             "--tour", ",".join(tour)],
            stdout=subprocess.DEVNULL, stderr=open(self.log_path, "w"), env=env)

    def host_log(self):
        with open(self.log_path, errors="replace") as log:
            return "".join(log.readlines()[-30:])

    def screen(self, name):
        """Waits for the tour to stop on the screen and returns what the window shows."""
        path = os.path.join(self.shots, name + ".json")

        def ready():
            if self.host.poll() is not None:
                raise Failure(f"the demo host ended (exit {self.host.returncode}) before {name}:\n{self.host_log()}")
            return os.path.exists(path)
        try:
            wait_for(ready, STEP_LIMIT_S, f"the tour did not reach {name}")
        except Failure as failure:
            if self.host.poll() is not None:
                raise
            raise Failure(f"{failure}\n{self.host_log()}")
        with open(path) as shown:
            return json.load(shown)

    def release(self, name):
        open(os.path.join(self.shots, name + ".done"), "w").close()

    def finish(self):
        try:
            self.host.wait(timeout=STEP_LIMIT_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"the demo host did not quit:\n{self.host_log()}")
        if self.host.returncode != 0:
            raise Failure(f"the tour failed (exit {self.host.returncode}):\n{self.host_log()}")


# Each walk: the host's start page and, per screen, how the tour knows it is there (a see: step),
# the screen's name, the actions a reader's user then takes (the name of a control and its
# action, and with a third name: pressed again until a node of that name shows) to reach the next
# one, and the states that named nodes must be read with there (a state after "!" must be absent).
WALKS = [
    ("assessments", [
        ("see:~0/10 complete", "assessments-list", [("Toe Touch", "Press")]),
        ("see:~Input score", "assessment-preview", [("Input score", "Press")], {"Video of Toe Touch": ()}),
        ("see:confirm-button", "confirm-screen", [("Mid-shin", "Press")],
         {"Mid-shin": ("expandable", "!expanded", "!checked"), "CONFIRM": ("!enabled",)}),
        ("see:~Mid-shin", "confirm-screen-answered", [("CONFIRM", "Press")],
         {"Mid-shin": ("expandable", "expanded", "checked"), "Picture of Mid-shin": ()}),
        ("see:~See all", "complete-dialog", [("See all", "Press")], {"announced:Complete": ()}),
        ("see:~1/10 complete", "assessments-list-after", [],
         {"Toe Touch": ("description:Completed",)}),
    ]),
    ("directory", [
        ("see:directory-assessments", "directory", []),
    ]),
    # A ready-made workout played to its end: the lead-in, a move's coming-up and exercise views,
    # the leave dialog (staying), then "Next" through every move to the complete view.
    ("minis", [
        ("see:~Lower Body Strength", "ready-made-workouts", [("Lower Body Strength", "Press")]),
        ("see:~GET STARTED", "workout-overview", [("GET STARTED", "Press")]),
        ("see:~Starting in", "workout-player", [("Next", "Press")], {"announced:starting in 5": ()}),
        ("see:~Ankle Rock", "workout-coming-up", [("Next", "Press")], {"Video of Ankle Rock": ()}),
        ("see:workout-exercise-view", "workout-exercise", [("Back", "Press")], {"Video of Ankle Rock": ()}),
        ("see:leave-dialog-title", "leave-dialog", [("Stay and finish", "Press"), ("Next", "Press", "Complete")]),
        ("see:workout-complete-view", "workout-complete", []),
    ]),
    ("movement-health-dashboard", [
        ("see:dashboard-title", "dashboard", [("kinora Health Score", "Press")]),
        ("see:health-score-screen", "health-score", [], {"Lower Back": ("description:Red flag",)}),
    ]),
    # The prescription player: the tapped exercise plays at once; its instructions open, the sound
    # settings over it, then the lead-in of the next exercise.
    ("prescriptions", [
        ("see:~Prescriptions", "prescriptions", [("Child's Pose Reach", "Press")]),
        ("see:prescribed-exercise-info", "prescription-exercise", [("Instructions", "Press")],
         {"Video of Child's Pose Reach": ()}),
        ("see:~Hide instructions", "prescription-instructions", [("Sound settings", "Press")]),
        ("see:audio-settings-dialog-card", "prescription-audio-settings",
         [("CONFIRM", "Press"), ("Hide instructions", "Press"), ("Next", "Press")]),
        ("see:prescribed-exercise-preview", "prescription-preview", []),
    ]),
    # The builder's tiles open in order: only the first at first, the second once it is answered.
    ("workout", [
        ("see:buildr-session-input", "session-builder", [("Time", "Press")],
         {"Time": ("enabled", "expandable", "!expanded"), "Equipment": ("!enabled",), "BUILD SESSION": ("!enabled",)}),
        ("see:answer-button", "session-builder-open", [("20 min", "Toggle")],
         {"Time": ("expanded",), "20 min": ("!checked",)}),
        ("see:question-tile-summary=20 min", "session-builder-answered", [],
         {"Time": ("expanded",), "20 min": ("checked",), "Equipment": ("enabled",), "Body Area": ("!enabled",)}),
    ]),
    # No backend answers: the error view, announced as it comes.
    ("assessments", [
        ("see:error-screen", "error-view", [], {"announced:Something went wrong.": ()}),
    ], {"base_url": "http://127.0.0.1:9"}),
]


def state_problems(nodes, expected):
    """The named nodes missing from the screen or read without (or with) the states expected."""
    found = []
    for name, states in expected.items():
        if name.startswith("announced:"):
            continue
        matches = [n for n in showing(nodes) if folded(n["name"]) == folded(name)]
        if not matches:
            found.append(f'no showing node is called "{name}"')
        for state in states:
            if state.startswith("description:"):
                wanted = state.split(":", 1)[1]
                ok = any(folded(wanted) in folded(n["description"]) for n in matches)
            elif state.startswith("!"):
                ok = all(state[1:] not in n["states"] for n in matches)
            else:
                ok = any(state in n["states"] for n in matches)
            if matches and not ok:
                found.append(f'"{name}" is not read as {state}')
    return found


def announcement_problems(announced, expected):
    """The announcements expected by this screen that no alert made since the walk began."""
    said = [folded(text) for text in announced]
    return [f'nothing announced "{name.split(":", 1)[1]}" (alerts heard: {announced})'
            for name in expected if name.startswith("announced:")
            and not any(folded(name.split(":", 1)[1]) in text for text in said)]


def walk(session, children, reader, host_exe, tree_dir, start_page, screens, options):
    tour = []
    for see, name, *_ in screens:
        tour += [see, "wait:800", "shot:" + name, "inspect:" + name]
    tour.append("quit")
    reader.announced.clear()
    visit = Visit(session, children, host_exe, tree_dir, start_page, tour, options.get("base_url"))
    app = None
    found = []
    for _, name, actions, *expected in screens:
        shown = visit.screen(name)
        app = app or reader.application(visit.host.pid)
        nodes = reader.tree(app)
        text = printed(nodes)
        print(f"== {name}\n{text}\n")
        if tree_dir:
            with open(os.path.join(tree_dir, name + ".txt"), "w") as out:
                out.write(text + "\n")
            with open(os.path.join(tree_dir, name + ".shown.json"), "w") as out:
                json.dump(shown, out, indent=1)
            shot = os.path.join(visit.shots, name + ".png")
            if os.path.exists(shot):  # the screen as drawn, beside what a reader hears of it
                shutil.copyfile(shot, os.path.join(tree_dir, name + ".png"))
        found += [f"{name}: {problem}" for problem in problems(nodes, shown)]
        found += [f"{name}: {problem}" for problem in state_problems(nodes, expected[0] if expected else {})]
        reader.pump()
        found += [f"{name}: {problem}" for problem in announcement_problems(reader.announced, expected[0] if expected else {})]
        for control, action, *until in actions:
            if until:
                reader.press_until(app, control, until[0], action)
            else:
                reader.press(app, control, action)
        visit.release(name)
    visit.finish()
    return found


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    host_exe, backend_exe = sys.argv[1], sys.argv[2]
    tree_dir = sys.argv[3] if len(sys.argv) > 3 else None
    if tree_dir:
        os.makedirs(tree_dir, exist_ok=True)

    def out_of_time(*_):
        raise Failure(f"the walk took longer than {RUN_LIMIT_S} s")
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(RUN_LIMIT_S)

    children = Children()
    work = tempfile.mkdtemp(prefix="kinora-reader-")
    try:
        session = Session(work, children, backend_exe)
        try:
            reader = Reader(session.env)
        except (ImportError, ValueError) as missing:
            raise Failure(f"AT-SPI for Python is missing ({missing}): apt-get install python3-gi gir1.2-atspi-2.0")
        found = []
        only = os.environ.get("KINORA_READER_START_PAGE")  # one walk, while fixing its screens
        for start_page, screens, *options in WALKS:
            if only and start_page not in only.split(","):
                continue
            found += walk(session, children, reader, host_exe, tree_dir, start_page, screens, options[0] if options else {})
        for problem in found:
            print("FAULT " + problem)
        return 1 if found else 0
    except SkipRun as skip:
        print(f"skipped: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        signal.alarm(0)
        children.end_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
