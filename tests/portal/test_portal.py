#!/usr/bin/python3
"""A desktop portal for the tests, on the session bus it is started on.

It owns org.freedesktop.portal.Desktop and offers the ScreenCast portal (version 4), the
Screenshot portal's PickColor and the GlobalShortcuts portal (version 1), answering as a desktop would after its dialog, with the
answer the test chose. The streams it hands out are the producer's (their node ids and
places read from NODES_FILE at Start), and OpenPipeWireRemote returns a connection to the
PipeWire daemon at PIPEWIRE_SOCKET.

The test steers it on /org/lentix/TestPortal, interface org.lentix.TestPortal:
  SetAnswer(s)      what the user answers the next dialogs: "grant", "cancel" or "fail", or
                    "never": Start shows no dialog and never answers, as a broken service
  RevokeTokens()    every restore token handed out so far is forgotten
  CloseSessions()   the user stops sharing: each open session is closed (Closed is sent)
  SetPickedColour(ddd) / SetPickedColour with a negative red: PickColor's answer, or a cancel
  Activate(s)       the user pressed a bound global shortcut: Activated for each session with it
  ActivateTimes(su) the shortcut pressed that many times at once: the Activated signals sent together
  OmitPositions()   Start tells each stream's size but not its position, as KDE's portal does
Every call the portal gets is written to LOG_FILE as a line of JSON, with its options,
e.g. {"call": "SelectSources", "options": {"types": 1, ...}, "restored": false}.

With --backend it is instead a backend of the desktop's real portal (xdg-desktop-portal),
which then fronts it: it owns org.freedesktop.impl.portal.desktop.lentixtest and offers the
backend side of the ScreenCast and Screenshot portals. The frontend makes the requests and sessions, keeps
the restore tokens and hands out PipeWire connections of its own; this side answers the
dialogs, keeps the restore data it gave, and logs the same calls (a restore token shows in
the log as "restored").

usage: test_portal.py [--backend] NODES_FILE PIPEWIRE_SOCKET LOG_FILE
"""

import json
import socket
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SCREEN_CAST = "org.freedesktop.portal.ScreenCast"
SCREENSHOT = "org.freedesktop.portal.Screenshot"
GLOBAL_SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REQUEST = "org.freedesktop.portal.Request"
SESSION = "org.freedesktop.portal.Session"
PROPERTIES = "org.freedesktop.DBus.Properties"
CONTROL = "org.lentix.TestPortal"
IMPL_SCREEN_CAST = "org.freedesktop.impl.portal.ScreenCast"
IMPL_SCREENSHOT = "org.freedesktop.impl.portal.Screenshot"
IMPL_SESSION = "org.freedesktop.impl.portal.Session"
BACKEND = "org.freedesktop.impl.portal.desktop.lentixtest"

MONITOR, WINDOW, VIRTUAL = 1, 2, 4
HIDDEN, EMBEDDED, METADATA = 1, 2, 4
ANSWERS = {"grant": 0, "cancel": 1, "fail": 2}


def plain(value):
    """A D-Bus value as JSON can hold it."""
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (int, float)):
        return value
    return str(value)


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    """One request: answered once, after the call that made it has returned."""

    def __init__(self, bus, sender, token):
        self.path = "%s/request/%s/%s" % (PORTAL_PATH, sender_part(sender), token)
        super().__init__(bus, self.path)

    def answer(self, response, results):
        def send():
            self.Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))
            self.remove_from_connection()
            return False

        GLib.idle_add(send)

    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST)
    def Close(self):
        self.remove_from_connection()


class Session(dbus.service.Object):
    def __init__(self, portal, sender, token):
        self.path = "%s/session/%s/%s" % (PORTAL_PATH, sender_part(sender), token)
        super().__init__(portal.bus, self.path)
        self.portal = portal
        self.sender = sender
        self.options = {}
        self.started = False
        self.restored = False

    @dbus.service.method(SESSION)
    def Close(self):
        self.portal.log("Session.Close", {})
        self.portal.sessions.pop(self.path, None)
        self.remove_from_connection()

    @dbus.service.signal(SESSION, signature="a{sv}")
    def Closed(self, details):
        pass


class Answers:
    """What the user and the desktop answer, the same before and behind a frontend."""

    def __init__(self, bus, nodes_file, pipewire_socket, log_file):
        self.bus = bus
        self.nodes_file = nodes_file
        self.pipewire_socket = pipewire_socket
        self.log_file = log_file
        self.sessions = {}
        self.answer = "grant"
        self.tokens = set()
        self.next_token = 1
        self.picked = (1.0, 0.5, 0.0)
        self.positions = True
        self.control = Control(bus, self)

    def log(self, call, options, **more):
        entry = {"call": call, "options": plain(options)}
        entry.update(more)
        with open(self.log_file, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def properties(self, interface):
        if interface in (SCREEN_CAST, IMPL_SCREEN_CAST):
            return {"AvailableSourceTypes": dbus.UInt32(MONITOR | WINDOW),
                    "AvailableCursorModes": dbus.UInt32(HIDDEN | EMBEDDED | METADATA),
                    "version": dbus.UInt32(4)}
        if interface in (SCREENSHOT, IMPL_SCREENSHOT):
            return {"version": dbus.UInt32(2)}
        if interface == GLOBAL_SHORTCUTS:
            return {"version": dbus.UInt32(1)}
        raise dbus.exceptions.DBusException("no interface " + interface, name="org.freedesktop.DBus.Error.UnknownInterface")

    def get(self, interface, name):
        values = self.properties(interface)
        if name not in values:
            raise dbus.exceptions.DBusException("no property " + name, name="org.freedesktop.DBus.Error.UnknownProperty")
        return values[name]

    def streams(self, session):
        """The producer's streams, as the user shares them."""
        streams = dbus.Array(signature="(ua{sv})")
        with open(self.nodes_file) as f:
            for line in f:
                node, x, y, w, h = (int(v) for v in line.split())
                properties = {"size": dbus.Struct((dbus.Int32(w), dbus.Int32(h))), "source_type": dbus.UInt32(MONITOR)}
                if self.positions:
                    properties["position"] = dbus.Struct((dbus.Int32(x), dbus.Int32(y)))
                streams.append(dbus.Struct((dbus.UInt32(node), dbus.Dictionary(properties, signature="sv"))))
        if not session.options.get("multiple", False):
            streams = streams[:1]
        return streams


class GlobalShortcuts(dbus.service.Object):
    """The GlobalShortcuts portal, whose methods share their names with the ScreenCast
    portal's and so live in a class of their own, found after Portal's own for its interface."""

    @dbus.service.method(GLOBAL_SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        self.log("GlobalShortcuts.CreateSession", options)
        request = Request(self.bus, sender, options["handle_token"])
        session = Session(self, sender, options["session_handle_token"])
        self.sessions[session.path] = session
        request.answer(0, {"session_handle": dbus.String(session.path)})
        return request.path

    @dbus.service.method(GLOBAL_SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session_handle, shortcuts, parent_window, options, sender=None):
        session = self.session(session_handle, sender)
        session.shortcuts = [str(s[0]) for s in shortcuts]
        self.log("BindShortcuts", options, shortcuts={str(s[0]): plain(s[1]) for s in shortcuts})
        request = Request(self.bus, sender, options["handle_token"])
        request.answer(0, {"shortcuts": shortcuts})
        return request.path

    @dbus.service.signal(GLOBAL_SHORTCUTS, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass


class Portal(GlobalShortcuts, Answers):
    def __init__(self, bus, *args):
        dbus.service.Object.__init__(self, bus, PORTAL_PATH)
        Answers.__init__(self, bus, *args)

    def session(self, handle, sender):
        session = self.sessions.get(str(handle))
        if session is None or session.sender != sender:
            raise dbus.exceptions.DBusException("no such session", name="org.freedesktop.portal.Error.NotFound")
        return session

    # org.freedesktop.DBus.Properties

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.get(interface, name)

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(self.properties(interface), signature="sv")

    # org.freedesktop.portal.ScreenCast

    @dbus.service.method(SCREEN_CAST, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        self.log("CreateSession", options)
        request = Request(self.bus, sender, options.get("handle_token", "t%d" % id(options)))
        session = Session(self, sender, options["session_handle_token"])
        self.sessions[session.path] = session
        request.answer(0, {"session_handle": dbus.String(session.path)})
        return request.path

    @dbus.service.method(SCREEN_CAST, in_signature="oa{sv}", out_signature="o", sender_keyword="sender")
    def SelectSources(self, session_handle, options, sender=None):
        session = self.session(session_handle, sender)
        token = str(options.get("restore_token", ""))
        session.restored = token in self.tokens
        # A token is good for one start, as the desktops' portals have it.
        self.tokens.discard(token)
        self.log("SelectSources", options, restored=session.restored)
        session.options = options
        request = Request(self.bus, sender, options["handle_token"])
        request.answer(0, {})
        return request.path

    @dbus.service.method(SCREEN_CAST, in_signature="osa{sv}", out_signature="o", sender_keyword="sender")
    def Start(self, session_handle, parent_window, options, sender=None):
        session = self.session(session_handle, sender)
        request = Request(self.bus, sender, options["handle_token"])
        # A restored session shows no dialog, so the user's answer is not asked.
        answer = "grant" if session.restored else self.answer
        self.log("Start", options, answer=answer)
        if answer == "never":
            return request.path
        if answer != "grant":
            request.answer(ANSWERS[answer], {})
            return request.path
        session.started = True
        results = {"streams": self.streams(session)}
        persist = int(session.options.get("persist_mode", 0))
        if persist:
            token = "token-%d" % self.next_token
            self.next_token += 1
            self.tokens.add(token)
            results["restore_token"] = dbus.String(token)
            results["persist_mode"] = dbus.UInt32(persist)
        request.answer(0, results)
        return request.path

    def close_all(self):
        for session in list(self.sessions.values()):
            session.Closed(dbus.Dictionary({}, signature="sv"))
            session.remove_from_connection()
        self.sessions.clear()

    @dbus.service.method(SCREEN_CAST, in_signature="oa{sv}", out_signature="h", sender_keyword="sender")
    def OpenPipeWireRemote(self, session_handle, options, sender=None):
        session = self.session(session_handle, sender)
        if not session.started:
            raise dbus.exceptions.DBusException("the session is not started", name="org.freedesktop.portal.Error.Failed")
        self.log("OpenPipeWireRemote", options)
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        connection.connect(self.pipewire_socket)
        fd = dbus.types.UnixFd(connection)
        connection.close()
        return fd

    # org.freedesktop.portal.Screenshot

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o", sender_keyword="sender")
    def PickColor(self, parent_window, options, sender=None):
        self.log("PickColor", options)
        request = Request(self.bus, sender, options.get("handle_token", "pick"))
        if self.picked is None:
            request.answer(1, {})
        else:
            request.answer(0, {"color": dbus.Struct(tuple(dbus.Double(c) for c in self.picked))})
        return request.path



class BackendSession(dbus.service.Object):
    def __init__(self, backend, path):
        super().__init__(backend.bus, path)
        self.path = path
        self.backend = backend
        self.sender = ""
        self.options = {}
        self.restored = False
        self.started = False

    @dbus.service.method(IMPL_SESSION)
    def Close(self):
        self.backend.log("Session.Close", {})
        self.backend.sessions.pop(self.path, None)
        self.remove_from_connection()

    @dbus.service.signal(IMPL_SESSION, signature="")
    def Closed(self):
        pass


class Backend(dbus.service.Object, Answers):
    """The same answers behind xdg-desktop-portal: the frontend asks, this side answers."""

    def __init__(self, bus, *args):
        dbus.service.Object.__init__(self, bus, PORTAL_PATH)
        Answers.__init__(self, bus, *args)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.get(interface, name)

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(self.properties(interface), signature="sv")

    @dbus.service.method(IMPL_SCREEN_CAST, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session_handle, app_id, options):
        self.log("CreateSession", options)
        session = BackendSession(self, str(session_handle))
        self.sessions[session.path] = session
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(IMPL_SCREEN_CAST, in_signature="oosa{sv}", out_signature="ua{sv}")
    def SelectSources(self, handle, session_handle, app_id, options):
        session = self.sessions[str(session_handle)]
        restore = options.get("restore_data")
        token = str(restore[2]) if restore is not None and str(restore[0]) == "lentixtest" else ""
        session.restored = token in self.tokens
        self.tokens.discard(token)
        self.log("SelectSources", options, restored=session.restored)
        session.options = options
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(IMPL_SCREEN_CAST, in_signature="oossa{sv}", out_signature="ua{sv}")
    def Start(self, handle, session_handle, app_id, parent_window, options):
        session = self.sessions[str(session_handle)]
        answer = "grant" if session.restored else self.answer
        self.log("Start", options, answer=answer)
        if answer != "grant":
            return dbus.UInt32(ANSWERS[answer]), dbus.Dictionary({}, signature="sv")
        results = {"streams": self.streams(session)}
        persist = int(session.options.get("persist_mode", 0))
        if persist:
            token = "grant-%d" % self.next_token
            self.next_token += 1
            self.tokens.add(token)
            results["restore_data"] = dbus.Struct((dbus.String("lentixtest"), dbus.UInt32(1), dbus.String(token, variant_level=1)))
            results["persist_mode"] = dbus.UInt32(persist)
        session.started = True
        return dbus.UInt32(0), dbus.Dictionary(results, signature="sv")

    @dbus.service.method(IMPL_SCREENSHOT, in_signature="ossa{sv}", out_signature="ua{sv}")
    def PickColor(self, handle, app_id, parent_window, options):
        self.log("PickColor", options)
        if self.picked is None:
            return dbus.UInt32(1), dbus.Dictionary({}, signature="sv")
        return dbus.UInt32(0), dbus.Dictionary({"color": dbus.Struct(tuple(dbus.Double(c) for c in self.picked))}, signature="sv")

    def close_all(self):
        for session in list(self.sessions.values()):
            session.Closed()
            session.remove_from_connection()
        self.sessions.clear()


class Control(dbus.service.Object):
    def __init__(self, bus, portal):
        super().__init__(bus, "/org/lentix/TestPortal")
        self.portal = portal

    @dbus.service.method(CONTROL, in_signature="s")
    def SetAnswer(self, answer):
        if answer not in ANSWERS and answer != "never":
            raise dbus.exceptions.DBusException("no answer " + answer)
        self.portal.answer = answer

    @dbus.service.method(CONTROL)
    def RevokeTokens(self):
        self.portal.tokens.clear()

    @dbus.service.method(CONTROL)
    def CloseSessions(self):
        self.portal.close_all()

    @dbus.service.method(CONTROL, in_signature="ddd")
    def SetPickedColour(self, r, g, b):
        self.portal.picked = None if r < 0 else (r, g, b)

    @dbus.service.method(CONTROL)
    def OmitPositions(self):
        self.portal.positions = False

    @dbus.service.method(CONTROL, in_signature="s")
    def Activate(self, shortcut_id):
        """The user pressed the keys the desktop gave this shortcut, in every session that bound it."""
        self.ActivateTimes(shortcut_id, 1)

    @dbus.service.method(CONTROL, in_signature="su")
    def ActivateTimes(self, shortcut_id, times):
        for _ in range(times):
            for session in self.portal.sessions.values():
                if shortcut_id in getattr(session, "shortcuts", []):
                    self.portal.Activated(dbus.ObjectPath(session.path), shortcut_id, dbus.UInt64(0),
                                          dbus.Dictionary({}, signature="sv"))


def main():
    args = sys.argv[1:]
    backend = args[:1] == ["--backend"]
    if backend:
        args = args[1:]
    if len(args) != 3:
        sys.exit("usage: test_portal.py [--backend] NODES_FILE PIPEWIRE_SOCKET LOG_FILE")
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = (Backend if backend else Portal)(bus, *args)
    # The name last: a client that sees it finds every object in place.
    name = dbus.service.BusName(BACKEND if backend else PORTAL, bus, do_not_queue=True)
    GLib.MainLoop().run()
    del name, portal


if __name__ == "__main__":
    main()
