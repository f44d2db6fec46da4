# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""What assistive technology reads of the program, through AT-SPI.

A snapshot copies the accessible tree into plain `Node`s at one moment, so that
a check reads consistent values and a window that goes away meanwhile cannot
break it half way; the snapshot is taken again for every new look.
"""

from dataclasses import dataclass, field

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from . import player  # noqa: E402
from .screen import Rect  # noqa: E402

# AT-SPI calls fail this way when the object or the program goes away under them.
TRANSIENT = (GLib.Error,)

_started = False


def start():
    """Connects to the accessibility bus named by the environment; once per process."""
    global _started
    if not _started:
        Atspi.init()
        _started = True


@dataclass
class Node:
    role: str
    name: str
    description: str
    states: frozenset
    rect: Rect | None
    text: str | None
    actions: tuple = ()
    children: list = field(default_factory=list)
    # The live object behind the copy, for the actions; it may have gone meanwhile.
    accessible: object = field(default=None, repr=False, compare=False)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, role=None, name=None):
        """The nodes, depth first, with this role (or one of a tuple of roles) and name."""
        return [node for node in self.walk()
                if has_role(node, role) and (name is None or node.name == name)]

    def find(self, role=None, name=None):
        """The first node, depth first, with this role and name (either may be left out;
        a tuple of roles takes any of them)."""
        found = self.find_all(role, name)
        return found[0] if found else None

    @property
    def showing(self):
        return "showing" in self.states

    @property
    def enabled(self):
        return "enabled" in self.states and "sensitive" in self.states

    def act(self, action):
        """Does one of the control's actions through AT-SPI, as a screen reader does;
        action names are compared regardless of case ("Press", "press")."""
        names = [name.lower() for name in self.actions]
        if action.lower() not in names:
            raise AssertionError(f"{self.line()} offers no action {action!r}")
        Atspi.Action.do_action(self.accessible.get_action_iface(), names.index(action.lower()))

    def click(self, button=1):
        """Clicks the middle of the control where the screen shows it."""
        if self.rect is None or self.rect.width <= 0 or self.rect.height <= 0:
            raise AssertionError(f"{self.role} {self.name!r} has no place on the screen")
        player.click(*self.rect.center, button)

    def line(self):
        parts = [self.role, repr(self.name)]
        if self.description:
            parts.append(f"description={self.description!r}")
        if self.text is not None and self.text != self.name:
            parts.append(f"text={self.text!r}")
        if self.rect is not None:
            parts.append(str(self.rect))
        parts.append("[" + ", ".join(sorted(self.states)) + "]")
        if self.actions:
            parts.append("actions=" + ",".join(self.actions))
        return " ".join(parts)

    def tree(self, indent=0):
        lines = ["  " * indent + self.line()]
        for child in self.children:
            lines.append(child.tree(indent + 1))
        return "\n".join(lines)


def has_role(node, role):
    """Whether the node has this role, or one of a tuple of roles; None takes any."""
    if role is None:
        return True
    return node.role in role if isinstance(role, tuple) else node.role == role


def _refresh(accessible):
    # Pending change events first, then forget what libatspi cached, so that
    # every value below is asked of the program afresh.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    accessible.clear_cache()


def role_name(accessible):
    """The role's name as the scenarios know it: at-spi2-core 2.56 and Qt 6.8
    call a push button "button"."""
    name = accessible.get_role_name()
    return "push button" if name == "button" else name


def _copy(accessible, depth=None):
    """The node and its descendants down to `depth` levels below it (all if None)."""
    states = frozenset(state.value_nick for state in accessible.get_state_set().get_states())
    rect = None
    if accessible.get_component_iface() is not None:
        extents = accessible.get_extents(Atspi.CoordType.SCREEN)
        rect = Rect(extents.x, extents.y, extents.width, extents.height)
    # Each interface's methods are called through its class: since libatspi
    # 2.56 an interface is the accessible itself, whose own get_text() hides
    # the text interface's.
    text = None
    text_iface = accessible.get_text_iface()
    if text_iface is not None:
        text = Atspi.Text.get_text(text_iface, 0, Atspi.Text.get_character_count(text_iface))
    actions = ()
    action_iface = accessible.get_action_iface()
    if action_iface is not None:
        actions = tuple(Atspi.Action.get_action_name(action_iface, index)
                        for index in range(Atspi.Action.get_n_actions(action_iface)))
    node = Node(role=role_name(accessible), name=accessible.get_name() or "",
                description=accessible.get_description() or "", states=states, rect=rect,
                text=text, actions=actions, accessible=accessible)
    if depth == 0:
        return node
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            node.children.append(_copy(child, None if depth is None else depth - 1))
    return node


def application(pid):
    """The program's accessible application object, or None while it has none."""
    desktop = Atspi.get_desktop(0)
    _refresh(desktop)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def snapshot(pid, window=None):
    """The program's accessible tree as it is now, or None. With `window`, only the
    windows of that title are copied whole, the others without their contents,
    which is much quicker."""
    app = application(pid)
    if app is None:
        return None
    _refresh(app)
    if window is None:
        return _copy(app)
    node = _copy(app, depth=0)
    for index in range(app.get_child_count()):
        child = app.get_child_at_index(index)
        if child is not None:
            node.children.append(_copy(child, None if child.get_name() == window else 0))
    return node
