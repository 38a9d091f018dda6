// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A closed list's new value, said at once when a key changed it. From Qt 6.8 on, Qt reports it
// as a change of the list's name, which Orca 48 reads. Orca 43 reads a closed list's value from
// the entry its selection points at, and Qt exposes no selection for a closed list; so before 6.8
// the list's popup reports that entry as focused, as it does while it is open.

class QComboBox;

namespace calcorella {

void sayValueChanges(QComboBox& list);

} // namespace calcorella
