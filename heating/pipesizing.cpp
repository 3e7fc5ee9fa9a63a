/*
 * Implements the pipe sizing rules shared by the tree and ring networks. The material list is a
 * function-local static table searched by three lookups. PipeCatalogue parses a pipe catalogue's
 * flow, R and velocity once, so candidates can be filtered repeatedly; pipeCandidates builds a
 * throwaway one per call. A segment's H sums its linear loss, its local loss from the summed ζ,
 * and the downstream H it carries. The ring diagram maps the stored H texts to pixel positions on
 * a 360-pixel plot.
 */
#include "heating/pipesizing.h"

#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace zp::heating {

namespace {
// Trims first, so cells padded with blanks still parse; false means the text is no number.
bool number(const QString &text, double &v)
{
    return text::tryParseFloat(text.trimmed(), v);
}
} // namespace

const QList<PipeMaterial> &pipeMaterials()
{
    // Built once on the first call and kept for the run, so the pointers the lookups return stay
    // valid. Polipropilena is the one material whose tag (PVC) differs from its entry.
    static const QList<PipeMaterial> list = {
        {QStringLiteral("Otel"), QStringLiteral("teavaotel.db"), QStringLiteral("fitingotel.db"), QStringLiteral("Otel")},
        {QStringLiteral("Cupru"), QStringLiteral("teavacupru.db"), QStringLiteral("fitingcupru.db"),
         QStringLiteral("Cupru")},
        {QStringLiteral("Polipropilena"), QStringLiteral("teavapvc.db"), QStringLiteral("fitingpvc.db"),
         QStringLiteral("PVC")},
        {QStringLiteral("Pexal"), QStringLiteral("teavapexal.db"), QStringLiteral("fitingpexal.db"),
         QStringLiteral("Pexal")},
    };
    return list;
}

const PipeMaterial *materialOfEntry(const QString &entry)
{
    for (const PipeMaterial &m : pipeMaterials())
        if (m.entry == entry)
            return &m;
    return nullptr;
}

const PipeMaterial *materialOfTag(const QString &tag)
{
    for (const PipeMaterial &m : pipeMaterials())
        if (m.tag == tag)
            return &m;
    return nullptr;
}

const PipeMaterial *materialOfStored(const QString &stored)
{
    const QString s = stored.trimmed();
    // An empty text stops here because startsWith with an empty prefix would match the first
    // material.
    if (s.isEmpty())
        return nullptr;
    if (const PipeMaterial *m = materialOfTag(s))
        return m;
    // Falls back to a prefix of the entry, for fields narrower than the entry: a stored "Polipro"
    // finds Polipropilena. The first material in list order wins.
    for (const PipeMaterial &m : pipeMaterials())
        if (m.entry.startsWith(s))
            return &m;
    return nullptr;
}

double designFlow_kg_h(double output_W)
{
    // Example: a 2320 W radiator needs 2320 / 23.2 = 100 kg/h.
    return output_W / kWattsPerKgH;
}

PipeCatalogue::PipeCatalogue(const table::TableFile &pipes)
{
    // A table with six fields or fewer (Cod is position 5) leaves rows_ empty, so candidates finds
    // nothing.
    if (pipes.fieldCount() <= pipecat::Cod)
        return;
    rows_.resize(pipes.rowCount());
    for (int r = 0; r < pipes.rowCount(); ++r) {
        Row &row = rows_[r];
        // A row is valid only when both Debit and R parse; the velocity is read but does not
        // affect validity.
        row.valid = number(pipes.value(r, pipecat::Debit), row.capacity) && number(pipes.value(r, pipecat::R), row.r);
        number(pipes.value(r, pipecat::Viteza), row.v);
    }
}

QList<int> PipeCatalogue::candidates(double flow_kg_h) const
{
    QList<int> out;
    // Example: for 100 kg/h, a row with Debit 120 and R 45 is kept, while Debit 90 (too small) or
    // R 75 (over 60 Pa/m) is dropped.
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].valid && flow_kg_h <= rows_[r].capacity && rows_[r].r <= kMaxLinearLoss_Pa_m)
            out.append(r);
    return out;
}

QList<int> pipeCandidates(const table::TableFile &pipes, double flow_kg_h)
{
    return PipeCatalogue(pipes).candidates(flow_kg_h);
}

QStringList pipeCandidateCells(const table::TableFile &pipes, int row)
{
    return {pipes.value(row, pipecat::Diametrul), pipes.value(row, pipecat::R), pipes.value(row, pipecat::Debit),
            pipes.value(row, pipecat::Viteza),    pipes.value(row, pipecat::Cod), pipes.value(row, pipecat::Pret)};
}

QList<int> fittingsForDiameter(const table::TableFile &fittings, const QString &diameter)
{
    // A table without the diameter field yields no rows instead of querying an absent column.
    if (fittings.fieldCount() <= fitcat::Diametrul)
        return {};
    return fittings.rowsWhereStartsWith(fittings.fieldName(fitcat::Diametrul), diameter);
}

long long fittingCount(double typed)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which
    // fittingCellProblem then refuses.
    return text::roundHalfEven(typed);
}

QString fittingCellProblem(int column, int line, const QString &text)
{
    if (column != fitlist::Rez && column != fitlist::Nr)
        return {};
    const QString caption =
        QStringLiteral("%1, linia %2").arg(column == fitlist::Rez ? QStringLiteral("Rez.") : QStringLiteral("Nr."))
            .arg(line);
    // Rez. needs only a size-type number; its count rule below applies to Nr. alone.
    if (column == fitlist::Rez)
        return cellNumberProblem(caption, text, CellNumber::Size);
    if (const QString problem = cellNumberProblem(caption, text, CellNumber::Any); !problem.isEmpty())
        return problem;
    const QString t = text.trimmed();
    double pieces = 0;
    // Nr. must first be a number, then its rounded count must reach 1, so 0.4 and 0.5 are refused
    // while an empty cell passes.
    if (t.isEmpty() || (text::tryParseFloat(t, pieces) && fittingCount(pieces) >= 1))
        return {};
    return QStringLiteral("%1 trebuie sa fie un numar intreg mai mare ca 0, nu '%2'.").arg(caption, t);
}

SegmentLosses segmentLosses(const QList<double> &rowResistances, double velocity_m_s, double r_Pa_m,
                            double length_m, bool addRadiatorZeta, double downstreamH_Pa)
{
    SegmentLosses s;
    for (double z : rowResistances)
        s.sumZeta += z;
    if (addRadiatorZeta)
        s.sumZeta += kRadiatorZeta;
    // Z = ζ·v²·ρ/2. Example: Σζ 3 at 0.5 m/s gives 0.25 · 3 · 990.25 / 2 ≈ 371.3 Pa.
    s.z_Pa = velocity_m_s * s.sumZeta * velocity_m_s * kWaterDensity_kg_m3 / 2;
    // Adds the linear loss L·R, the local loss Z and the largest downstream H, so a segment's H
    // includes what the segments it carries need.
    s.h_Pa = length_m * r_Pa_m + s.z_Pa + downstreamH_Pa;
    return s;
}

RingDiagram ringDiagram(const QList<std::pair<QString, QString>> &segments)
{
    RingDiagram d;
    QList<std::pair<bool, QString>> sized; // supply?, H text
    int supply = 0, ret = 0;
    for (const auto &[type, h] : segments) {
        double v = 0;
        // Rows whose H is empty or no number, or whose direction is neither Tur nor Retur, stay
        // out of the counts, the points and the scale.
        if (h.trimmed().isEmpty() || !number(h, v))
            continue;
        const bool isSupply = type.trimmed() == QLatin1String("Tur");
        if (!isSupply && type.trimmed() != QLatin1String("Retur"))
            continue;
        sized.append({isSupply, h.trimmed()});
        (isSupply ? supply : ret) += 1;
        d.hMax_Pa = std::max(d.hMax_Pa, v);
    }
    // With no positive H, step, scale and points stay empty and only the axes are drawn.
    if (d.hMax_Pa <= 0)
        return d;
    const int n = std::max(supply, ret);
    // Positions spread over n + 2 slots, where n is the larger direction count. Example: 3 supply
    // and 2 return give n = 3 and step lround(360 / 5) = 72.
    d.step = int(std::lround(360.0 / (n + 2)));
    // The largest H reaches 360 pixels above the axis at y 400, that is y 40.
    d.scale = 360.0 / d.hMax_Pa;
    for (int i = 1; i <= supply; ++i)
        d.verticalX.append(i * d.step + 40);
    int j = 0, k = n + 2;
    for (const auto &[isSupply, h] : sized) {
        double v = 0;
        number(h, v);
        DiagramPoint p;
        p.supply = isSupply;
        // Supply points run left to right from slot 1, and return points right to left from slot n
        // + 2. With step 72, the first supply sits at x 112 and the first return at x 400.
        p.x = (isSupply ? ++j : k--) * d.step + 40;
        // Example: with hMax 1800 Pa the scale is 0.2, so an H of 900 Pa lands at y 400 - 180 =
        // 220.
        p.y = 400 - int(std::lround(v * d.scale));
        p.label = h;
        d.points.append(p);
    }
    return d;
}

QString balanceVerdict(const QString &upper, double upperH_Pa, const QString &lower, double lowerH_Pa)
{
    // Only a strictly larger upper H asks for wider pipes; equal H counts as correctly sized.
    if (upperH_Pa > lowerH_Pa)
        return QStringLiteral("Mariti diametrul tevilor la ") + upper;
    return QStringLiteral("Tronsonul ") + upper + QStringLiteral(" este corect dimensionat fata de tronsonul ") + lower;
}

} // namespace zp::heating
