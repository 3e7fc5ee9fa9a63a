#pragma once
// The unit converter's arithmetic: lengths, pressures and heat flows. One click on a
// unit's box takes its value as the source and gives the texts of every other box of
// its group. No widgets here: the converter window only moves texts in and out.

#include <QString>
#include <QStringList>

namespace zp::core::units {

enum class Group { Length, Pressure, Energy };

// Number of boxes of a group: 10 lengths, 4 pressures, 2 heat flows.
int boxCount(Group group);
// The labels of a group's boxes, in order ("milimetru" ... "mila marina").
QStringList boxLabels(Group group);

// The texts of the group's boxes after a click on box `clicked` (0-based within the
// group). `texts` holds the boxes' current texts. An empty clicked box counts as "1"
// (and is written so). Values are general float text with a decimal comma; a length
// box without a conversion for the clicked unit reads "-". A box whose value another
// box's formula names (metre, kilometre, millimetre) is read back from the text just
// written into it, so the rounding a designer sees is the one the chain uses.
// Throws zp::ConvertError when the clicked box holds no number; nothing is computed.
QStringList convert(Group group, int clicked, const QStringList &texts);

} // namespace zp::core::units
