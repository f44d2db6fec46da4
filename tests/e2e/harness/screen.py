# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""What the X display shows: the window manager's window list, frames, the
active window, the frame's close button, and the pixels on the screen."""

import struct
import zlib
from dataclasses import dataclass, field

from Xlib import X
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.protocol import event as xevent

from . import player


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def position(self):
        return (self.x, self.y)

    @property
    def size(self):
        return (self.width, self.height)

    @property
    def center(self):
        return (self.x + self.width // 2, self.y + self.height // 2)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def contains(self, other):
        return (self.x <= other.x and self.y <= other.y
                and other.right <= self.right and other.bottom <= self.bottom)

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


@dataclass(frozen=True)
class Window:
    """One managed top-level window as it was when the list was read.

    `frame` is the outer rectangle including the window manager's decoration;
    `client` is the program's own area inside it. `stacking` counts from the
    bottom of all managed windows. Actions always act on the window as it is now.
    """
    id: int
    title: str
    pid: int
    client: Rect
    frame: Rect
    mapped: bool
    active: bool
    stacking: int
    states: frozenset
    screen: "Screen" = field(repr=False, compare=False)

    def close_box(self):
        """Clicks the close button of the window manager's frame."""
        button = self.screen.close_button(self.id)
        if button is None:
            raise AssertionError(f"{self.title!r} shows no close button that can be clicked "
                                 f"(frame {self.frame}); use request_close()")
        player.click(*button.center)

    def request_close(self):
        """Asks the window manager to close the window, as its close button does.
        For frames too small to show the button."""
        self.screen.request_close(self.id)

    def activate(self):
        """Brings the window to the front and makes it active, as a click on its
        entry in a taskbar does."""
        self.screen.activate(self.id)

    def click(self, x, y, button=1):
        """Clicks at (x, y) inside the client area, where the window is now."""
        client = self.screen.window(self.id).client
        player.click(client.x + x, client.y + y, button)

    def __str__(self):
        flags = [flag for flag, on in (("active", self.active), ("hidden", not self.mapped)) if on]
        flags += sorted(self.states)
        return (f"0x{self.id:08x} pid {self.pid} {self.title!r} frame {self.frame} "
                f"client {self.client} stacking {self.stacking}"
                + (f" [{', '.join(flags)}]" if flags else ""))


class Image:
    """A piece of the screen in 8-bit RGB."""

    def __init__(self, rect, rgb):
        self.rect = rect
        self.rgb = rgb

    def pixel(self, x, y):
        """The colour at screen position (x, y) as (r, g, b)."""
        offset = ((y - self.rect.y) * self.rect.width + (x - self.rect.x)) * 3
        return tuple(self.rgb[offset:offset + 3])

    def save_png(self, path):
        width, height = self.rect.width, self.rect.height
        stride = width * 3
        # Filter type 0 in front of every row.
        raw = b"".join(b"\0" + self.rgb[row * stride:(row + 1) * stride] for row in range(height))

        def chunk(tag, data):
            return (struct.pack(">I", len(data)) + tag + data
                    + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n"
                      + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(raw, 6))
                      + chunk(b"IEND", b""))


class Screen:
    def __init__(self, name):
        self.name = name
        self._display = xdisplay.Display(name)
        self._root = self._display.screen().root

    def close(self):
        self._display.close()

    def _atom(self, name):
        return self._display.intern_atom(name)

    def _property(self, window, name):
        reply = window.get_full_property(self._atom(name), X.AnyPropertyType)
        return reply.value if reply is not None else None

    def _text(self, window, name):
        value = self._property(window, name)
        if value is None:
            return None
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    @property
    def size(self):
        geometry = self._root.get_geometry()
        return (geometry.width, geometry.height)

    def window_manager(self):
        """The name the running window manager announces, or None."""
        check = self._property(self._root, "_NET_SUPPORTING_WM_CHECK")
        if not check:
            return None
        try:
            return self._text(self._display.create_resource_object("window", check[0]),
                              "_NET_WM_NAME")
        except xerror.XError:
            return None

    def active_window_id(self):
        value = self._property(self._root, "_NET_ACTIVE_WINDOW")
        return value[0] if value else 0

    def windows(self, pid=None, include_hidden=False):
        """The managed windows from bottom to top, those of `pid` alone if given;
        windows that are not mapped (minimised) only with `include_hidden`."""
        stacking = self._property(self._root, "_NET_CLIENT_LIST_STACKING") or []
        active = self.active_window_id()
        windows = []
        for index, window_id in enumerate(stacking):
            try:
                window = self._read(window_id, index, active)
            except xerror.XError:
                continue  # gone while the list was read
            if pid is not None and window.pid != pid:
                continue
            if window.mapped or include_hidden:
                windows.append(window)
        return windows

    def window(self, window_id):
        """The managed window with this id as it is now, or None."""
        for window in self.windows(include_hidden=True):
            if window.id == window_id:
                return window
        return None

    def _read(self, window_id, index, active):
        window = self._display.create_resource_object("window", window_id)
        title = self._text(window, "_NET_WM_NAME")
        if title is None:
            title = self._text(window, "WM_NAME") or ""
        pid = self._property(window, "_NET_WM_PID")
        geometry = window.get_geometry()
        origin = self._root.translate_coords(window, 0, 0)
        client = Rect(origin.x, origin.y, geometry.width, geometry.height)
        left, right, top, bottom = self._property(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        frame = Rect(client.x - left, client.y - top,
                     client.width + left + right, client.height + top + bottom)
        states = frozenset(
            self._display.get_atom_name(atom).removeprefix("_NET_WM_STATE_")
            for atom in (self._property(window, "_NET_WM_STATE") or []))
        return Window(
            id=window_id, title=title, pid=pid[0] if pid else 0, client=client, frame=frame,
            mapped=window.get_attributes().map_state == X.IsViewable,
            active=window_id == active, stacking=index, states=states, screen=self)

    def close_button(self, window_id):
        """Where the close button of the window's frame is on the screen, or None
        when the frame shows none.

        The window manager's frame is the client's ancestor just below the root;
        the title bar is the widest of its parts above the client; the buttons in
        the title bar are square, and with the title layout the suite gives the
        window manager the close button is the last of them, right of the title.
        """
        client = self.window(window_id)
        if client is None:
            return None
        frame = self._display.create_resource_object("window", window_id)
        while (parent := frame.query_tree().parent).id != self._root.id:
            frame = parent

        def parts(window):
            found = []
            for child in window.query_tree().children:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                geometry = child.get_geometry()
                origin = self._root.translate_coords(child, 0, 0)
                found.append((child, Rect(origin.x, origin.y, geometry.width, geometry.height)))
            return found

        above_client = [(w, r) for w, r in parts(frame) if r.bottom <= client.client.y]
        if not above_client:
            return None
        title_bar, _ = max(above_client, key=lambda part: part[1].width)
        pieces = [rect for _, rect in parts(title_bar)]
        # Thin pieces are the frame's grips and edges.
        pieces = [r for r in pieces if min(r.width, r.height) >= 8]
        squares = [r for r in pieces if r.width == r.height]
        labels = [r for r in pieces if r.width > r.height]
        after = max((r.right for r in labels), default=client.frame.center[0])
        buttons = [r for r in squares if r.x >= after and client.frame.contains(r)]
        return max(buttons, key=lambda r: r.x) if buttons else None

    def request_close(self, window_id):
        """Sends the _NET_CLOSE_WINDOW request a window manager's close button sends."""
        self._request(window_id, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def activate(self, window_id):
        """Sends the _NET_ACTIVE_WINDOW request a taskbar sends."""
        self._request(window_id, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0])

    def _request(self, window_id, name, data):
        """Sends the window manager a request about a window; source indication
        2 in `data` says it comes from a pager or taskbar, on the player's behalf."""
        window = self._display.create_resource_object("window", window_id)
        message = xevent.ClientMessage(
            window=window, client_type=self._atom(name),
            data=(32, data + [0] * (5 - len(data))))
        self._root.send_event(
            message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self._display.flush()

    def grab(self, rect=None):
        """The screen's pixels, all of them or those of `rect`."""
        if rect is None:
            rect = Rect(0, 0, *self.size)
        reply = self._root.get_image(rect.x, rect.y, rect.width, rect.height,
                                     X.ZPixmap, 0xFFFFFFFF)
        data = reply.data
        if (len(data) != rect.width * rect.height * 4
                or self._display.display.info.image_byte_order != X.LSBFirst):
            raise NotImplementedError("only 32 bits per pixel, least significant byte first")
        rgb = bytearray(rect.width * rect.height * 3)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return Image(rect, bytes(rgb))

    def pixel(self, x, y):
        """The colour at (x, y) on the screen as (r, g, b)."""
        return self.grab(Rect(x, y, 1, 1)).pixel(x, y)

    def startup_messages(self):
        """Starts listening for startup-notification messages; see StartupMessages."""
        return StartupMessages(self.name)


class StartupMessages:
    """The startup-notification messages sent on the display from now on, as a
    launcher's busy cursor follows them: texts such as "remove: ID=...", each
    sent to the root window in pieces of 20 bytes. A context manager; its own
    connection keeps these events apart from the screen's requests."""

    def __init__(self, name):
        self._display = xdisplay.Display(name)
        self._display.screen().root.change_attributes(event_mask=X.PropertyChangeMask)
        self._begin = self._display.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self._more = self._display.intern_atom("_NET_STARTUP_INFO")
        self._display.sync()  # listening before anything is started
        self._pieces = {}
        self.messages = []

    def read(self):
        """Every message complete so far, oldest first."""
        while self._display.pending_events():
            event = self._display.next_event()
            if event.type != X.ClientMessage or event.client_type not in (self._begin, self._more):
                continue
            sender = event.window.id  # each sender sends from a window of its own
            text = (b"" if event.client_type == self._begin else self._pieces.get(sender, b""))
            text += bytes(event.data[1])
            end = text.find(b"\0")
            if end < 0:
                self._pieces[sender] = text
            else:
                self.messages.append(text[:end].decode("utf-8", "replace"))
                self._pieces.pop(sender, None)
        return self.messages

    def close(self):
        self._display.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
