#pragma once
// The report fonts and their measurement. Reports use only the DejaVu
// families, loaded from the fonts-dejavu-core files, and measure text on a
// fixed grid of 1200 dots per inch with hinting off, so a layout is the same
// on every machine, on screen, on paper and in PDF. Needs a QGuiApplication.

#include "platform/report/report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <memory>

namespace zp::report {

constexpr double kDotsPerInch = 1200.0;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;

// Registers the DejaVu fonts with the application once; false when the font
// files are missing (text then falls back to the system's fonts).
bool ensureFonts();

// The DejaVu family that stands for a requested family: DejaVu families as
// they are, fixed-pitch names (Courier...) the mono family, serif names
// (Times...) the serif family, every other name the sans family.
QString reportFamily(const QString &requested);

// The font a FontSpec stands for, sized in dots of the 1200-per-inch grid.
QFont dotFont(const FontSpec &spec);

// Measures text of one font in millimetres.
class TextMeasure {
public:
    explicit TextMeasure(const FontSpec &spec);
    const FontSpec &spec() const { return m_spec; }
    double width_mm(const QString &text) const;
    // The sum of the characters' own advances: quick, but without kerning and
    // ligatures, which make a text a little narrower (rarely wider).
    double roughWidth_mm(const QString &text) const;
    double ascent_mm() const { return m_ascent; }
    double lineSpacing_mm() const { return m_lineSpacing; }
    // Splits text into lines no wider than maxWidth_mm: at line breaks, between
    // words, and inside a word that alone is wider than the width.
    QStringList wrap(const QString &text, double maxWidth_mm) const;

private:
    FontSpec m_spec;
    QFontMetricsF m_metrics;
    mutable QHash<QString, double> m_widths; // texts repeat much in a report's columns
    mutable std::array<std::unique_ptr<std::array<double, 256>>, 256> m_advances; // mm, by character
    double m_ascent;
    double m_lineSpacing;
};

} // namespace zp::report
