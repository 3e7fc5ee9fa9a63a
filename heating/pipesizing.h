#pragma once
// The pipe sizing rules the tree and ring networks share: the pipe and fitting
// catalogues of each material, the candidate diameters of a design flow, the
// design flow of a radiator, the count of fittings, the losses of a segment, the
// ring pressure diagram's geometry and the balancing verdict. No widget here.

#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::heating {

// One pipe material as the design forms offer it.
struct PipeMaterial {
    QString entry;        // "Otel", "Cupru", "Polipropilena", "Pexal" (stored as the segment's material)
    QString pipeTable;    // teavaotel.db ...
    QString fittingTable; // fitingotel.db ...
    QString tag;          // "Otel", "Cupru", "PVC", "Pexal"
};
// The four materials in the order the material boxes list them.
const QList<PipeMaterial> &pipeMaterials();
// The material of a box entry, or nullptr.
const PipeMaterial *materialOfEntry(const QString &entry);
// The material of a short tag ("Otel", "Cupru", "PVC", "Pexal"), or nullptr.
const PipeMaterial *materialOfTag(const QString &tag);
// The material of a stored material text: its tag, its full entry, or the entry
// cut to a narrower field; nullptr for any other text.
const PipeMaterial *materialOfStored(const QString &stored);

// Positions of the pipe catalogues.
namespace pipecat {
enum Field { Diametrul = 0, R, Debit, Viteza, Pret, Cod, Di, FieldCount };
}
// Positions of the fitting catalogues (3 is not read; Desen is the picture).
namespace fitcat {
enum Field { Denumire = 0, Diametrul = 1, Zeta = 2, Pret = 4, Cod = 5, Desen = 6 };
}

inline constexpr double kMaxLinearLoss_Pa_m = 60;    // largest R a candidate may have
inline constexpr double kWaterDensity_kg_m3 = 990.25; // density used in the local loss
inline constexpr double kRadiatorZeta = 2.5;         // local resistance added once per radiator segment
inline constexpr double kWattsPerKgH = 23.2;         // W per kg/h of flow at a 20 K drop (c = 4176 J/kgK)

// Design flow of a radiator segment, kg/h, from the radiator output in W.
double designFlow_kg_h(double output_W);

// A pipe catalogue's numbers, read once: capacity, R and velocity of every row.
class PipeCatalogue {
public:
    PipeCatalogue() = default;
    explicit PipeCatalogue(const table::TableFile &pipes);
    // The rows that carry the flow at no more than 60 Pa/m, in table order.
    QList<int> candidates(double flow_kg_h) const;
    double velocity_m_s(int row) const { return rows_[row].v; }
    double r_Pa_m(int row) const { return rows_[row].r; }

private:
    struct Row {
        double capacity = 0, r = 0, v = 0;
        bool valid = false;
    };
    QList<Row> rows_;
};

// The catalogue rows that carry the flow at no more than 60 Pa/m, in table order.
QList<int> pipeCandidates(const table::TableFile &pipes, double flow_kg_h);
// The six cells of a candidate line: diameter, R, flow, velocity, code, price.
QStringList pipeCandidateCells(const table::TableFile &pipes, int row);
inline const QString kCandidateHeading =
    QStringLiteral("Diametrul toli    Pierderea de       Debitul kg/h       Viteza m/s       Cod");

// Fitting rows whose diameter text begins with the segment's diameter, in table order.
QList<int> fittingsForDiameter(const table::TableFile &fittings, const QString &diameter);

// The number of fittings typed, rounded to a whole number (halves to the even one).
long long fittingCount(double typed);

// Columns of the segment forms' fitting list, titled "Fitting", "Rez.", "Nr.": the
// fitting's name, its local resistance ζ and the number of pieces.
namespace fitlist {
enum Column { Fitting = 0, Rez = 1, Nr = 2 };
}
// Why a cell of the fitting list at `line` (from 1) is refused at install, naming its
// column and line ("Nr., linia 1: 'abc' is not a valid floating point value"), or empty
// when it is taken: "Rez." a number not below 0, "Nr." a number whose rounded count is
// at least 1. An empty cell is taken ("Rez." counts 0, "Nr." one piece).
QString fittingCellProblem(int column, int line, const QString &text);

// The losses of one segment: its fitting rows' local resistances (coefficient times
// count), its velocity, R and length, whether the radiator's 2,5 is added (once),
// and the largest H of the downstream segments it carries (0 for none).
struct SegmentLosses {
    double sumZeta = 0; // Σζ
    double z_Pa = 0;    // local loss Z
    double h_Pa = 0;    // available pressure H
};
SegmentLosses segmentLosses(const QList<double> &rowResistances, double velocity_m_s, double r_Pa_m,
                            double length_m, bool addRadiatorZeta, double downstreamH_Pa);

// What an intermediate segment gathers from the downstream segments picked for it,
// from its first pick until it is saved.
struct DownstreamSum {
    double flow_kg_h = 0;
    double maxH_Pa = 0;
    int picks = 0;
    void add(double flow, double h)
    {
        flow_kg_h += flow;
        if (picks == 0 || h > maxH_Pa)
            maxH_Pa = h;
        ++picks;
    }
    void reset() { *this = DownstreamSum(); }
};

// The ring pressure diagram on its 360 x 360 plot (origin of the axes at (40, 400)).
struct DiagramPoint {
    int x = 0;
    int y = 0;
    QString label; // the segment's H as stored
    bool supply = true;
};
struct RingDiagram {
    double hMax_Pa = 0;   // 0: nothing sized, only the axes are drawn
    int step = 0;         // pixels between two positions
    double scale = 0;     // pixels per Pa
    QList<int> verticalX; // dash-dot position lines
    QList<DiagramPoint> points;
};
// One entry per segment: direction ("Tur"/"Retur") and H as stored; rows with an
// empty H are not sized and are left out.
RingDiagram ringDiagram(const QList<std::pair<QString, QString>> &segments);

// The balancing verdict of two tree segments: upper name and H, lower name and H.
QString balanceVerdict(const QString &upper, double upperH_Pa, const QString &lower, double lowerH_Pa);

} // namespace zp::heating
