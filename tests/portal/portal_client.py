#!/usr/bin/python3
"""A screen-cast client of the portal's, without the program: it asks for every monitor with
cursor metadata as the program does, prints what the portal answers, and hands the PipeWire
connection to stream_probe, which prints what the streams tell. Lines:
  response STEP CODE        each request's answer (CreateSession, SelectSources, Start)
  token TOKEN               the restore token Start gave
  stream NODE X Y W H       a stream and its place on the desktop
  closed                    the portal closed the session
It then runs until it is stopped.

usage: portal_client.py PROBE [--token TOKEN]
"""

import subprocess
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SCREEN_CAST = "org.freedesktop.portal.ScreenCast"


def main():
    args = sys.argv[1:]
    probe = args.pop(0)
    token = args[args.index("--token") + 1] if "--token" in args else ""

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = dbus.Interface(bus.get_object(PORTAL, PATH), SCREEN_CAST)
    sender = bus.get_unique_name()[1:].replace(".", "_")
    loop = GLib.MainLoop()
    answers = {}
    count = [0]

    def ask(step, call, *call_args, options):
        # Listens on the request's path before asking, so that no answer is missed.
        count[0] += 1
        handle = "client%d" % count[0]
        path = "%s/request/%s/%s" % (PATH, sender, handle)

        def on_response(code, results):
            answers[step] = (int(code), results)
            loop.quit()

        match = bus.add_signal_receiver(on_response, "Response", "org.freedesktop.portal.Request", PORTAL, path)
        options["handle_token"] = handle
        call(*call_args, dbus.Dictionary(options, signature="sv"))
        loop.run()
        match.remove()
        code, results = answers[step]
        print("response %s %d" % (step, code), flush=True)
        if code != 0:
            sys.exit(0)
        return results

    results = ask("CreateSession", portal.CreateSession, options={"session_handle_token": "clientsession"})
    session = dbus.ObjectPath(results["session_handle"])
    bus.add_signal_receiver(lambda details: print("closed", flush=True), "Closed", "org.freedesktop.portal.Session",
                            PORTAL, session)
    select = {"types": dbus.UInt32(1), "multiple": True, "cursor_mode": dbus.UInt32(4), "persist_mode": dbus.UInt32(2)}
    if token:
        select["restore_token"] = token
    ask("SelectSources", portal.SelectSources, session, options=select)
    results = ask("Start", portal.Start, session, "", options={})
    if "restore_token" in results:
        print("token %s" % results["restore_token"], flush=True)
    nodes = []
    for node, props in results["streams"]:
        x, y = props["position"]
        w, h = props["size"]
        print("stream %d %d %d %d %d" % (node, x, y, w, h), flush=True)
        nodes.append(str(int(node)))
    fd = portal.OpenPipeWireRemote(session, dbus.Dictionary({}, signature="sv")).take()
    subprocess.Popen([probe, str(fd)] + nodes, pass_fds=[fd], stdin=subprocess.PIPE)
    loop.run()


if __name__ == "__main__":
    main()
