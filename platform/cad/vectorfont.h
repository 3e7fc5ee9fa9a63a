#pragma once
// Vector fonts for drawn texts: Hershey fonts read with libhersheyfont, kept
// in a process-wide table by index. Font 0 is the program's RomanC.fnt.

#include <QList>
#include <QPolygonF>
#include <QString>
#include <memory>

namespace zp::cad {

class VectorFont {
public:
    // Reads a Hershey font file; throws CadError naming the file when it is
    // missing or unreadable.
    static std::shared_ptr<const VectorFont> load(const QString& path);

    // Strokes of one line of text, in units of the capital height (1.0), origin
    // at the start of the baseline, y up. Characters outside the font are drawn
    // by their base letter (ş → s) or skipped.
    QList<QPolygonF> lineStrokes(const QString& line) const;
    double lineWidth(const QString& line) const; // capital heights
    const QString& path() const { return path_; }

    struct Glyph {
        double advance = 0;        // capital heights
        QList<QPolygonF> strokes;  // capital heights
    };
    // The glyph of an ASCII character, null when the font lacks it.
    const Glyph* asciiGlyph(char16_t c) const
    {
        const Glyph& g = glyphs_[c < 32 || c >= 127 ? '?' : c];
        return g.advance > 0 ? &g : nullptr;
    }

private:
    QString path_;
    Glyph glyphs_[128];
    const Glyph* glyphFor(QChar c) const;
};

// Registers a font file under an index (0 is the font of the editor's texts).
// Throws CadError naming the file.
void registerFont(int index, const QString& path);
std::shared_ptr<const VectorFont> font(int index);
void unregisterFonts();
// Counts the changes to the registered fonts (kept text boxes follow it).
int fontGeneration();

// The Hershey font the build installs as RomanC.fnt.
QString systemHersheyFontPath();
// Copies the Hershey font to folder/RomanC.fnt unless it is there already;
// returns the path. Throws CadError when it cannot.
QString seedRomanCFont(const QString& folder);

} // namespace zp::cad
