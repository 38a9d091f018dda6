// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The console's key handling speaks in Windows virtual-key codes, the codes its key tables are
// written in. Qt key events are mapped onto them once, where they enter the console.

class QKeyEvent;

namespace calcorella::vk {

inline constexpr int None = 0; // a swallowed key
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Prior = 33;
inline constexpr int Next = 34;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;
inline constexpr int Numpad0 = 96;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int OemSemicolon = 186;
inline constexpr int OemMinus = 189;
inline constexpr int OemPeriod = 190;
inline constexpr int OemSlash = 191;
inline constexpr int OemQuote = 222;
inline constexpr int Other = 255; // every key the console treats alike

// The virtual-key code of a Qt key event, as the US keyboard layout names the keys. The key's
// meaning decides (Qt's key, text and modifiers), never the native number of its place, which
// differs between keyboards, virtual keyboards and platforms.
int fromKeyEvent(const QKeyEvent& event);

} // namespace calcorella::vk
