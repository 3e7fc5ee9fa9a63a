/*
 * Describes the offer catalogues and turns a catalogue row into a parts-list line. offerCategories
 * holds one static entry per listed kind: its group, catalogue file, listing rule and the three
 * fields the search boxes look in. offerCatalogue picks the file, and pipes and fittings take
 * theirs from the chosen material. offerListing and offerSearch give the rows to show. offerChoice
 * builds a row's code, confirmation question and count prompt, and offerPartsLine fills an empty
 * parts line from the same row and the checked answer.
 */
#include "heating/offers.h"

#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace zp::heating {

using table::SortAs;
using table::TableFile;

namespace {

QString l1(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

const QList<OfferCategory> &offerCategories()
{
    using K = OfferKind;
    using G = OfferGroup;
    using C = OfferCategory;
    // Pipes and fittings have no fixed catalogue here. Radiators and the sanitary kinds name their
    // search fields by plain positions. The Other entry lists Echipament for both first boxes, so
    // those two boxes search the same field.
    static const QList<OfferCategory> cats = {
        {K::Pipes, l1("Teava"), G::Hidro, {}, C::ByFirstField, {pipecat::Diametrul, pipecat::R, pipecat::Cod}},
        {K::Fittings, l1("Fitinguri "), G::Hidro, {}, C::ByFirstField,
         {fitcat::Diametrul, fitcat::Denumire, fitcat::Cod}},
        {K::Pumps, l1("Pompe "), G::Hidro, l1(kPumpCatalogue), C::Distinct, {pump::Marca, pump::Tip, pump::Cod}},
        {K::Radiators, l1("Calorifere"), G::Termo, l1(kRadiatorCatalogue), C::DistinctByPower, {0, 4, 8}},
        {K::Boilers, l1("Centrale Revurov"), G::Termo, l1(kBoilerCatalogue), C::Distinct,
         {boiler::Marca, boiler::Constructie, boiler::Cod}},
        {K::Vessels, l1("Vase de expansiune"), G::Termo, l1(kVesselCatalogue), C::Distinct,
         {vessel::Marca, vessel::Volum, vessel::Cod}},
        {K::CoilBoilers, l1("Boilere"), G::Termo, l1(kCoilBoilerCatalogue), C::Distinct,
         {coil::Denumire, coil::NL, coil::Cod}},
        {K::PlateExchangers, l1("S.C.P."), G::Termo, l1(kPlateExchangerCatalogue), C::Distinct,
         {plate::Denumire, plate::Tip, plate::Cod}},
        {K::Burners, l1("Arzatoare"), G::Termo, l1(kBurnerCatalogue), C::Distinct,
         {simple::Marca, simple::Tip, simple::Cod}},
        {K::Other, l1("Altele"), G::Termo, l1(kOtherCatalogue), C::Distinct,
         {other::Echipament, other::Echipament, other::Cod}},
        {K::HotAir, l1("Generatoare aer cald"), G::Termo, l1(kHotAirCatalogue), C::AllRows,
         {hotair::Model, hotair::Tip, hotair::Cod}},
        {K::Radiant, l1("Radiante Infrarosu"), G::Termo, l1(kRadiantCatalogue), C::AllRows,
         {simple::Marca, simple::Tip, simple::Cod}},
        {K::Fireplaces, l1("Seminee"), G::Termo, l1(kFireplaceCatalogue), C::AllRows,
         {simple::Marca, simple::Tip, simple::Cod}},
        {K::Solar, l1("Sisteme solare"), G::Termo, l1(kSolarCatalogue), C::AllRows,
         {simple::Marca, simple::Tip, simple::Cod}},
        {K::Controls, l1("Automatizari"), G::Termo, l1(kControlsCatalogue), C::AllRows,
         {simple::Marca, simple::Tip, simple::Cod}},
        {K::Baths, l1("Cazi de baie"), G::Sanitare, l1(kBathCatalogue), C::AllRows, {0, 1, 6}},
        {K::Showers, l1("Cabine de dus"), G::Sanitare, l1(kShowerCatalogue), C::AllRows, {0, 1, 6}},
        {K::SanitaryObjects, l1("Obiecte sanitare"), G::Sanitare, l1(kSanitaryCatalogue), C::AllRows, {0, 1, 6}},
        {K::Taps, l1("Baterii"), G::Sanitare, l1(kTapCatalogue), C::AllRows, {0, 1, 5}},
        {K::Cisterns, l1("Rezervoare WC"), G::Sanitare, l1(kCisternCatalogue), C::AllRows, {0, 1, 4}},
    };
    // Built once, on the first call, and shared by every caller afterwards.
    return cats;
}

const OfferCategory &offerCategory(OfferKind kind)
{
    for (const OfferCategory &c : offerCategories())
        if (c.kind == kind)
            return c;
    // A kind not found in the list falls back to the first category, the pipes.
    return offerCategories().first();
}

const QList<SanitaryCategory> &sanitaryCategories()
{
    using K = OfferKind;
    // The five sanitary kinds, each with its category caption and offer title.
    static const QList<SanitaryCategory> cats = {
        {K::Taps, l1("Baterii"), l1("Oferta baterii")},
        {K::Cisterns, l1("Rezervor WC"), l1("Oferta Rezervoare WC")},
        {K::Showers, l1("Cabine de dus"), l1("Oferta cabine de dus")},
        {K::SanitaryObjects, l1("Obiecte Sanitare"), l1("Oferta obiecte sanitare")},
        {K::Baths, l1("Cazi baie"), l1("Oferta Cazi de baie")},
    };
    return cats;
}

QStringList offerMaterials()
{
    QStringList out;
    // Materials come out in pipeMaterials order, one entry text each.
    for (const PipeMaterial &m : pipeMaterials())
        out << m.entry;
    return out;
}

QString offerCatalogue(const OfferCategory &c, const QString &material)
{
    if (c.kind != OfferKind::Pipes && c.kind != OfferKind::Fittings)
        return c.catalogue;
    // An entry that matches no material gives an empty file name, which callers must read as no
    // catalogue.
    const PipeMaterial *m = materialOfEntry(material);
    if (!m)
        return {};
    return c.kind == OfferKind::Pipes ? m->pipeTable : m->fittingTable;
}

QList<int> offerListing(const OfferCategory &c, const TableFile &t)
{
    switch (c.listing) {
    case OfferCategory::ByFirstField:
        // Pipes and fittings are listed by their diameter field, each through its own position.
        return t.orderedBy(t.allRows(), t.fieldName(c.kind == OfferKind::Fittings ? int(fitcat::Diametrul) : int(pipecat::Diametrul)));
    case OfferCategory::Distinct:
        return t.distinctRows();
    case OfferCategory::DistinctByPower:
        // The distinct rows are sorted by field 4 as numbers, so 800 comes before 1200, an order a
        // text sort would reverse.
        return t.orderedBy(t.distinctRows(), t.fieldName(4), SortAs::Number);
    case OfferCategory::AllRows:
        break;
    }
    // AllRows, and any listing the switch does not handle, show every row in table order.
    return t.allRows();
}

QList<int> offerSearch(const OfferCategory &c, const TableFile &t, int edit, const QString &typed)
{
    // The box index is clamped to 0..2, so an out-of-range index searches the first or third
    // field. A field past the table's last gives no rows instead of an error: for radiators, box 2
    // is field 8, so a catalogue with only 8 fields returns nothing.
    const int field = c.search[qBound(0, edit, 2)];
    if (field >= t.fieldCount())
        return {};
    // Matches rows whose field starts with the typed text, ignoring case.
    return t.rowsWhereStartsWith(t.fieldName(field), typed, Qt::CaseInsensitive);
}

namespace {

// Reads one trimmed cell of a fixed row. A field past the table's last reads as empty, so the
// fixed positions below stay in range on a shorter catalogue.
struct Reader {
    const TableFile &t;
    int row;
    QString operator[](int f) const { return f < t.fieldCount() ? t.value(row, f).trimmed() : QString(); }
};

// Builds the confirmation text from the product description and the code field of the same row.
QString askedFor(const QString &what, const Reader &v, int code)
{
    return QStringLiteral("Ati ales ") + what + QStringLiteral(" si cod ") + v[code] + QStringLiteral("! De acord?");
}

} // namespace

OfferChoice offerChoice(OfferKind kind, const TableFile &t, int row)
{
    const Reader v{t, row};
    const QString count = QStringLiteral("Numar");
    OfferChoice c;
    // The count prompt and caption are the defaults; each kind below may overwrite the caption,
    // and pipes overwrite both.
    c.prompt = count;
    c.caption = QStringLiteral("Numar de echipamente");
    // Describes the product by fields 0 and 1, joined by " tip ", and takes the code from the
    // given field.
    auto generic = [&](int code) {
        c.code = v[code];
        c.question = askedFor(v[0] + QStringLiteral(" tip ") + v[1], v, code);
    };
    switch (kind) {
    case OfferKind::Fittings:
        c.code = v[fitcat::Cod];
        c.question = QStringLiteral("Ati ales fiting de tipul ") + v[fitcat::Denumire] + QStringLiteral(" de ") +
                     v[fitcat::Diametrul] + QStringLiteral(" cod ") + c.code + QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de fitinguri");
        break;
    case OfferKind::Pipes:
        c.code = v[pipecat::Cod];
        c.question = QStringLiteral("Ati ales teava de ") + v[pipecat::Diametrul] + QStringLiteral(" cod ") + c.code +
                     QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Metri liniari");
        c.prompt = QStringLiteral("Metri");
        // Only pipes ask for metres and set length; every other kind asks for a number of pieces.
        c.length = true;
        break;
    case OfferKind::Radiators:
        c.code = v[8];
        c.question = QStringLiteral("Ati ales caloriferul ") + v[0] + QLatin1Char(' ') + v[1] + QStringLiteral(" de ") +
                     v[4] + QStringLiteral("KW si cod ") + c.code + QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de calorifere");
        break;
    case OfferKind::Boilers:
        c.code = v[boiler::Cod];
        c.question = QStringLiteral("Ati ales cazanul ") + v[boiler::Marca] + QLatin1Char(' ') + v[boiler::Tip] +
                     QStringLiteral(" de ") + v[boiler::Putere] + QStringLiteral("KW si cod ") + c.code +
                     QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de cazane");
        break;
    case OfferKind::Pumps:
        c.code = v[pump::Cod];
        c.question = QStringLiteral("Ati ales pompa ") + v[pump::Marca] + QLatin1Char(' ') + v[pump::Tip] +
                     QStringLiteral(" de ") + v[pump::Debit] + QStringLiteral(" mc/h si cod ") + c.code +
                     QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de pompe");
        break;
    case OfferKind::Vessels:
        c.code = v[vessel::Cod];
        c.question = QStringLiteral("Ati ales vasul de expansiune ") + v[vessel::Marca] + QStringLiteral(" de ") +
                     v[vessel::Volum] + QStringLiteral(" litri si cod ") + c.code + QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de vase de expansiune");
        break;
    case OfferKind::CoilBoilers:
        c.code = v[coil::Cod];
        c.question = QStringLiteral("Ati ales boilerul ") + v[coil::Denumire] + QStringLiteral(" de ") +
                     v[coil::Volum] + QStringLiteral(" litri si cod ") + c.code + QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de boilere");
        break;
    case OfferKind::PlateExchangers:
        c.code = v[plate::Cod];
        c.question = QStringLiteral("Ati ales schimbatorul de caldura in placi ") + v[plate::Denumire] +
                     QLatin1Char(' ') + v[plate::Tip] + QStringLiteral(" de ") + v[plate::Putere] +
                     QStringLiteral(" KW si cod ") + c.code + QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de S.C.P.-uri");
        break;
    case OfferKind::Burners:
        c.code = v[simple::Cod];
        c.question = QStringLiteral("Ati ales arzatorul ") + v[simple::Marca] + QLatin1Char(' ') + v[simple::Tip] +
                     QStringLiteral(" de ") + v[simple::Putere] + QStringLiteral(" KW si cod ") + c.code +
                     QStringLiteral("! De acord?");
        c.caption = QStringLiteral("Numar de arzatoare");
        break;
    case OfferKind::Other:
        c.code = v[other::Cod];
        // Other keeps the default caption.
        c.question = askedFor(v[other::Echipament], v, other::Cod);
        break;
    case OfferKind::HotAir:
        generic(hotair::Cod);
        break;
    case OfferKind::Radiant:
    case OfferKind::Fireplaces:
    case OfferKind::Solar:
    case OfferKind::Controls:
        generic(simple::Cod);
        break;
    case OfferKind::Baths:
    case OfferKind::Showers:
    case OfferKind::SanitaryObjects:
        // The code positions 6, 5 and 4 are the same fields the sanitary search lists name third.
        generic(6);
        break;
    case OfferKind::Taps:
        generic(5);
        break;
    case OfferKind::Cisterns:
        generic(4);
        break;
    }
    return c;
}

QStringList offerPartsLine(OfferKind kind, const TableFile &t, int row, const QString &answer,
                           const QString &material)
{
    const Reader v{t, row};
    const OfferChoice c = offerChoice(kind, t, row);
    // The count and code are written first and Echipament is taken from field 0; each case below
    // may overwrite these.
    QStringList line = emptyPartsLine();
    line[part::NumarDeEchipamente] = answer;
    line[part::Cod] = c.code;
    line[part::Echipament] = v[0];
    // A negative type position leaves Tip empty, for the case to fill with its own composed text.
    auto set = [&](int type, int price) {
        line[part::Tip] = type < 0 ? QString() : v[type];
        line[part::PretUnitar] = v[price];
    };
    switch (kind) {
    case OfferKind::Fittings:
        line[part::Echipament] = v[fitcat::Denumire] + QStringLiteral(" de ") + v[fitcat::Diametrul];
        line[part::TipTeava] = material;
        line[part::PretUnitar] = v[fitcat::Pret];
        break;
    case OfferKind::Pipes:
        line[part::Echipament] = QStringLiteral("Teava");
        line[part::TipTeava] = material;
        line[part::LungimeaTevii] = answer;
        line[part::DiametrulTevii] = v[pipecat::Diametrul];
        // For pipes the answer is the length, so the count cell is cleared and the metres are
        // stored only as length.
        line[part::NumarDeEchipamente].clear();
        line[part::PretUnitar] = v[pipecat::Pret];
        break;
    case OfferKind::Radiators:
        set(1, 7);
        // A filled TipCalorifer and PutereCalorifer make this line a radiator row for
        // isRadiatorRow.
        line[part::TipCalorifer] = v[1];
        line[part::PutereCalorifer] = v[4];
        break;
    case OfferKind::Boilers:
        set(boiler::Tip, boiler::Pret);
        break;
    case OfferKind::Pumps:
        set(-1, pump::Pret);
        line[part::Tip] = v[pump::Tip] + QStringLiteral("  seria:") + v[pump::Seria];
        break;
    case OfferKind::Vessels:
        line[part::Echipament] = v[vessel::Marca] + QStringLiteral(" de ") + v[vessel::Volum];
        line[part::PretUnitar] = v[vessel::Pret];
        break;
    case OfferKind::CoilBoilers:
        line[part::Echipament] = v[coil::Denumire] + QStringLiteral(" de ") + v[coil::Volum];
        line[part::PretUnitar] = v[coil::Pret];
        break;
    case OfferKind::PlateExchangers:
        set(-1, plate::Pret);
        line[part::Tip] = v[plate::Tip] + QStringLiteral("  de:") + v[plate::Putere];
        break;
    case OfferKind::Burners:
        set(-1, simple::Pret);
        line[part::Tip] = v[simple::Tip] + QStringLiteral("  de :") + v[simple::Putere] + QStringLiteral(" pe: ") +
                          v[simple::Caracteristica];
        break;
    case OfferKind::Other:
        line[part::PretUnitar] = v[other::Pret];
        break;
    case OfferKind::HotAir:
        set(hotair::Model, hotair::Pret);
        break;
    case OfferKind::Radiant:
    case OfferKind::Fireplaces:
    case OfferKind::Solar:
    case OfferKind::Controls:
        set(simple::Tip, simple::Pret);
        break;
    case OfferKind::Baths:
        set(-1, 5);
        line[part::Tip] = v[1] + QStringLiteral(" de ") + v[2] + QStringLiteral(" litri");
        break;
    case OfferKind::Showers:
        set(-1, 5);
        line[part::Tip] = v[1] + QStringLiteral(" de ") + v[3] + QStringLiteral(" toli");
        break;
    case OfferKind::SanitaryObjects:
        set(-1, 5);
        line[part::Tip] = v[1] + QStringLiteral(" seria ") + v[2];
        break;
    case OfferKind::Taps:
        set(-1, 4);
        line[part::Tip] = v[1] + QStringLiteral(" constructie ") + v[2];
        break;
    case OfferKind::Cisterns:
        set(-1, 3);
        line[part::Tip] = v[1] + QStringLiteral(" de ") + v[2] + QStringLiteral(" toli");
        break;
    }
    return line;
}

// Example: " 3 " is returned as "3"; "0", "-1", a non-finite value or text that does not parse
// throw HeatingError with kInvalidNumber. The second parameter is not read.
QString checkedOfferAnswer(const QString &typed, bool)
{
    // A count and a length alike: any number above 0, stored as typed.
    const QString t = typed.trimmed();
    double v = 0;
    if (!text::tryParseFloat(t, v) || !std::isfinite(v) || v <= 0)
        throw HeatingError(kInvalidNumber);
    return t;
}

} // namespace zp::heating
