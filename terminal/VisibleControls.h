// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Characters of the input that would act on a terminal instead of showing (C0 and C1 controls,
// DEL, the bidirectional embeddings, overrides and isolates) given a visible form:
// C0 as its Control Picture (U+2400 + code, so ESC shows as U+241B), DEL as U+2421, and C1 and
// the bidirectional controls as "<U+XXXX>".

#include <string>
#include <string_view>

namespace calcorella {

bool IsControlToShow(char16_t c);

std::u16string ShowControls(std::u16string_view line);

} // namespace calcorella
