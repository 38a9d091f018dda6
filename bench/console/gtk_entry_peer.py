# SPDX-License-Identifier: GPL-3.0-or-later
# The peer of the echo benchmark: a GTK 3 window with one focused text entry, as a GTK program
# on the same desktop offers Orca.
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title="GTK entry")
entry = Gtk.Entry()
window.add(entry)
window.connect("destroy", Gtk.main_quit)
window.show_all()
entry.grab_focus()
Gtk.main()
