#!/usr/bin/python3
"""A desktop's notification server for the tests, on the session bus it is started on.

It owns org.freedesktop.Notifications and answers Notify as a server does, with a new
number for each notice (or the number of the one it replaces). Each Notify is written to
LOG_FILE as a line of JSON: {"app": ..., "replaces": ..., "summary": ..., "body": ...}.

usage: notification_server.py LOG_FILE
"""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.last = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        entry = {"app": str(app), "replaces": int(replaces), "summary": str(summary), "body": str(body)}
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()
        if replaces:
            return replaces
        self.last += 1
        return self.last

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("lentix-test", "lentix", "1", "1.2")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(sys.argv[1], "a") as log:
        Server(bus, log)
        # The name last: the test waits for it, and by then the object answers.
        name = dbus.service.BusName(NAME, bus)
        GLib.MainLoop().run()
        del name


if __name__ == "__main__":
    main()
