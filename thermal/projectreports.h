#pragma once
// The printed lists of a project's element libraries (walls, windows, doors,
// skylights, ceilings), the KA coefficients of a block, and the seven blank
// data forms a designer hands to the client or fills on site.

#include "thermal/heatreports.h"

namespace zp::thermal {

// The five element lists (Letter, portrait) over the project's libraries.
class ElementListReport : public HeatReport {
public:
    struct Column {
        const char *field;
        const char *title1;
        const char *title2;
        double x, width; // mm
    };
    ElementListReport(const char *table, const QString &title, const QString &footer,
                      const std::vector<Column> &columns);
};

class TRaportpereti : public ElementListReport { public: TRaportpereti(); };
class Traportferestre : public ElementListReport { public: Traportferestre(); };
class Traportusi : public ElementListReport { public: Traportusi(); };
class Traportluminatoare : public ElementListReport { public: Traportluminatoare(); };
class Traporttavan : public ElementListReport { public: Traporttavan(); };

// The KA list of the block (A4 portrait over tbcoeficienti.db of the client).
class TraportcoeficientiKA : public HeatReport { public: TraportcoeficientiKA(); };

// The blank data forms: one landscape A4 page each, no data.
class BlankForm : public HeatReport {
public:
    BlankForm();
};
class Tformular : public BlankForm { public: Tformular(); };
class Traportformular2 : public BlankForm { public: Traportformular2(); };
class Tperetiinteriori : public BlankForm { public: Tperetiinteriori(); };
class Traportrestul : public BlankForm { public: Traportrestul(); };
class Traportpardoseli : public BlankForm { public: Traportpardoseli(); };
class Traportavan : public BlankForm { public: Traportavan(); };
class Traportformularcamere : public BlankForm { public: Traportformularcamere(); };

TRaportpereti &Raportpereti();
Traportferestre &raportferestre();
Traportusi &raportusi();
Traportluminatoare &raportluminatoare();
Traporttavan &raporttavan();
TraportcoeficientiKA &raportcoeficientiKA();
Tformular &formular();
Traportformular2 &raportformular2();
Tperetiinteriori &peretiinteriori();
Traportrestul &raportrestul();
Traportpardoseli &raportpardoseli();
Traportavan &raportavan();
Traportformularcamere &raportformularcamere();

} // namespace zp::thermal
