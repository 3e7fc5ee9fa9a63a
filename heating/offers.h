#pragma once
// The offers: the direct offer's twenty catalogue categories (their catalogue,
// listing and search columns) and the reading of a chosen catalogue row into a
// confirmation, a question for the count (a length for pipes) and a parts-list
// line. The sanitary offer reads its five catalogues the same way. No widget here.

#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::heating {

enum class OfferKind {
    Pipes, Fittings, Pumps,
    Radiators, Boilers, Vessels, CoilBoilers, PlateExchangers, Burners, Other, HotAir, Radiant, Fireplaces, Solar,
    Controls,
    Baths, Showers, SanitaryObjects, Taps, Cisterns
};

enum class OfferGroup { Termo, Hidro, Sanitare };

struct OfferCategory {
    OfferKind kind;
    QString label;      // caption of the category label, as shown
    OfferGroup group;
    QString catalogue;  // file in the catalogue folder; empty for pipes and fittings (by material)
    enum Listing { AllRows, ByFirstField, Distinct, DistinctByPower } listing;
    int search[3];      // positions searched by "Marca/Diametru", "Tipul/conditia/constructie", "Codul"
};

// The twenty categories in the order of the direct offer's panel.
const QList<OfferCategory> &offerCategories();
const OfferCategory &offerCategory(OfferKind kind);
// The five categories of the sanitary offer, with its captions.
struct SanitaryCategory {
    OfferKind kind;
    QString label;   // "Cazi baie" ...
    QString caption; // window caption once chosen
};
const QList<SanitaryCategory> &sanitaryCategories();

// The pipe and fitting materials of the direct offer's menus.
QStringList offerMaterials();
// The catalogue a category lists with the given material (pipes and fittings);
// empty for pipes and fittings without a material.
QString offerCatalogue(const OfferCategory &c, const QString &material);

// The rows a category lists, in the order shown.
QList<int> offerListing(const OfferCategory &c, const table::TableFile &t);
// The rows whose searched field (edit 0, 1 or 2) begins with the typed text,
// taken literally and without regard to case, in table order.
QList<int> offerSearch(const OfferCategory &c, const table::TableFile &t, int edit, const QString &typed);

// What choosing a row of a category asks and writes.
struct OfferChoice {
    QString code;      // product code: data sheet and `cod`
    QString question;  // the confirmation
    QString caption;   // the input box's caption
    QString prompt;    // and prompt
    bool length = false; // pipes: the answer is a length in metres
};
OfferChoice offerChoice(OfferKind kind, const table::TableFile &t, int row);
// The parts-list line of a chosen row with the checked answer; `material` is
// the material word of pipes and fittings.
QStringList offerPartsLine(OfferKind kind, const table::TableFile &t, int row, const QString &answer,
                           const QString &material);

inline const QString kInvalidNumber = QStringLiteral("Introduceti un numar valid");
// The answer to the count box (a length for pipes) as it is stored: any number
// above 0, a decimal comma allowed ("2,5"), as typed without surrounding blanks;
// throws HeatingError(kInvalidNumber) for a text that is no such number.
QString checkedOfferAnswer(const QString &typed, bool length);

} // namespace zp::heating
