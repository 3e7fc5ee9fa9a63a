/*
 * Turns one clicked unit box into the texts of the other boxes of its group. convert pads the
 * texts to the group's box count, parses the clicked box, and hands a Writer over that copy to the
 * group's function, which writes each derived box in a fixed order. Some formulas read back a box
 * written earlier in the same pass, so a set moved after the read that names it would feed the
 * box's old text into the chain.
 */
#include "core/conversions.h"

#include "platform/text/numbers.h"

#include <array>

namespace zp::core::units {

namespace {

using Real = long double;

// Box indexes of the length group, in the order of boxLabels; LenCount is the group's box count.
enum Len { Mm = 0, Cm, M, In, Ft, Yd, Km, Fur, Mile, Nmi, LenCount };

// Writes boxes in the order of the conversion table and reads them back when a later
// formula names them.
struct Writer {
    QStringList &out;
    void set(int box, Real v) { out[box] = text::floatToText(v); }
    void none(int box) { out[box] = QStringLiteral("-"); }
    // Parses the text as set wrote it, so a read returns the rounded value the box shows, not the
    // exact product.
    Real read(int box) const { return text::parseExtended(out[box]); }
};

// furlong, statute mile and nautical mile from the kilometre box as written.
void milesFromKm(Writer &w) {
    // Needs the Km box already written in this pass; the Km case itself computes these three from
    // x directly instead.
    const Real km = w.read(Km);
    w.set(Fur, km * 4.97097L);
    w.set(Mile, km * 0.62137L);
    w.set(Nmi, km * 0.53961L);
}

void length(Writer &w, int clicked, Real x) {
    // Each case writes every box of the group except the clicked one, whose text stays as typed.
    // Example: clicking In with 12 gives Ft 12/12 = 1 and Yd 12/36.
    switch (clicked) {
    case Mm:
        w.set(Cm, x / 10);
        w.set(M, x / 1000);
        w.set(In, x * 0.0393701L);
        w.set(Ft, x * 0.00328084L);
        w.set(Yd, x * 0.00109361L);
        w.set(Km, x / 1000 / 1000);
        milesFromKm(w);
        break;
    case Cm:
        w.set(Mm, x * 10);
        w.set(M, x / 100);
        w.set(In, x * 0.393701L);
        w.set(Ft, x * 0.0328084L);
        w.set(Yd, x * 0.0109361L);
        w.set(Km, x / 100 / 1000);
        milesFromKm(w);
        break;
    case M:
        w.set(Mm, x * 1000);
        w.set(Cm, x * 100);
        w.set(In, x * 39.3701L);
        w.set(Ft, x * 3.28084L);
        w.set(Yd, x * 1.09361L);
        w.set(Km, x / 1000);
        milesFromKm(w);
        break;
    case In:
        w.set(Mm, x / 0.0393701L);
        w.set(Cm, x / 0.393701L);
        w.set(M, x / 39.3701L);
        w.set(Ft, x / 12);
        w.set(Yd, x / 36);
        // The kilometre box comes from the metre text just written, not from x, and milesFromKm
        // then reads that kilometre text in turn.
        w.set(Km, w.read(M) / 1000);
        milesFromKm(w);
        break;
    case Ft:
        w.set(Mm, x * 304.8L);
        w.set(Cm, x * 30.48L);
        w.set(M, x * 0.3048L);
        w.set(In, x * 12);
        w.set(Yd, x / 3);
        w.set(Km, w.read(M) / 1000);
        milesFromKm(w);
        break;
    case Yd:
        w.set(Mm, x * 914.4L);
        w.set(Cm, x * 91.44L);
        w.set(M, x * 0.9144L);
        w.set(In, x * 36);
        w.set(Ft, x * 3);
        w.set(Km, w.read(M) / 1000);
        milesFromKm(w);
        break;
    case Km:
        w.set(Mm, x * 1000000);
        w.set(Cm, x * 100000);
        w.set(M, x * 1000);
        // Inches come from the millimetre text written two lines above; for x = 2 that text is
        // 2000000, and In is taken from it.
        w.set(In, w.read(Mm) * 0.0393701L);
        w.set(Ft, x * 3280.84L);
        w.set(Yd, x * 1093.61L);
        w.set(Fur, x * 4.97097L);
        w.set(Mile, x * 0.62137L);
        w.set(Nmi, x * 0.53961L);
        break;
    case Fur:
        // From furlong, mile and nautical mile the three small units are written as a dash rather
        // than a number; the other boxes get values.
        w.none(Mm);
        w.none(Cm);
        w.none(In);
        w.set(M, x * 201.168L);
        w.set(Ft, x * 660);
        w.set(Yd, x * 220);
        w.set(Km, x * 0.201168L);
        w.set(Mile, x * 0.125L);
        w.set(Nmi, x * 0.108553L);
        break;
    case Mile:
        w.none(Mm);
        w.none(Cm);
        w.none(In);
        w.set(M, x * 1609.344L);
        w.set(Ft, x * 5280);
        w.set(Yd, x * 1760);
        w.set(Km, x * 1.609344L);
        w.set(Fur, x * 8);
        w.set(Nmi, x * 0.86842L);
        break;
    case Nmi:
        w.none(Mm);
        w.none(Cm);
        w.none(In);
        w.set(M, x * 1853.18L);
        w.set(Ft, x * 6080);
        w.set(Yd, x * 2025.4L);
        w.set(Km, x * 1.85318L);
        w.set(Fur, x * 9.21212L);
        w.set(Mile, x * 1.15152L);
        break;
    }
}

void pressure(Writer &w, int clicked, Real x) {
    // Box indexes of the pressure group, in the order of its labels.
    enum { Atm = 0, Bar, Torr, MmWater };
    switch (clicked) {
    case Atm:
        w.set(Bar, x * 1.01325L);
        w.set(Torr, x * 760);
        w.set(MmWater, x * 10332.3L);
        break;
    case Bar:
        w.set(Atm, x * 0.98693L);
        w.set(Torr, x * 750.06L);
        w.set(MmWater, x * 1000000 / 98.066L);
        break;
    case Torr:
        w.set(Atm, x * 1.31579L / 1000);
        w.set(Bar, x * 1.333L / 1000);
        w.set(MmWater, x * 13.5951L);
        break;
    case MmWater:
        w.set(Atm, x * 9.6874L / 100000);
        w.set(Bar, x * 98.066L / 1000000);
        w.set(Torr, x * 0.0735559L);
        break;
    }
}

void energy(Writer &w, int clicked, Real x) {
    // Only box 0 is kW; any other clicked index is taken as kcal/h and writes box 0.
    if (clicked == 0)
        w.set(1, x * 859.8L); // kW -> kcal/h
    else
        w.set(0, x * 1.163L / 1000); // kcal/h -> kW
}

} // namespace

int boxCount(Group group) {
    switch (group) {
    case Group::Length: return LenCount;
    case Group::Pressure: return 4;
    case Group::Energy: return 2;
    }
    return 0;
}

QStringList boxLabels(Group group) {
    switch (group) {
    case Group::Length:
        return {QStringLiteral("milimetru"), QStringLiteral("centimetru"), QStringLiteral("metru"),
                QStringLiteral("inch"),      QStringLiteral("feet"),       QStringLiteral("yard"),
                QStringLiteral("kilometrii"), QStringLiteral("furlong"),   QStringLiteral("mila terestra"),
                QStringLiteral("mila marina")};
    case Group::Pressure:
        return {QStringLiteral("1 Atmosfera"), QStringLiteral("1 Bar"), QStringLiteral("1 Torr"),
                QStringLiteral("mm apa la 4 gr")};
    case Group::Energy:
        return {QStringLiteral("1 KW"), QStringLiteral("1 kcal")};
    }
    return {};
}

QStringList convert(Group group, int clicked, const QStringList &texts) {
    QStringList out = texts;
    // Padding lets callers pass fewer texts than boxes, even none; clicked must still lie within
    // the group's box count.
    while (out.size() < boxCount(group))
        out.append(QString());
    // An empty clicked box becomes "1" in the returned texts too, so the result shows the value
    // that was converted.
    if (out[clicked].isEmpty())
        out[clicked] = QStringLiteral("1");
    const Real x = text::parseExtended(out[clicked]);
    Writer w{out};
    switch (group) {
    case Group::Length: length(w, clicked, x); break;
    case Group::Pressure: pressure(w, clicked, x); break;
    case Group::Energy: energy(w, clicked, x); break;
    }
    return out;
}

} // namespace zp::core::units
