/*
 * Declares the field layouts of the draw-point and cold-water section tables, every field an alpha
 * field of the given width, and opens either table in a folder, creating it when absent.
 */
#include "core/coldwatertables.h"

#include "platform/table/layouts.h"

namespace zp::core {

namespace {

const table::Registration drawPointLayout{
    {QString::fromLatin1(kDrawPointTable),
     table::alphaFields({{"Tip", 150}, {"Numar", 10}, {"echivalent", 10}, {"debit", 10}, {"tronson", 10},
                         {"constructie", 35}})}};

const table::Registration coldSectionLayout{
    {QString::fromLatin1(kColdSectionTable),
     table::alphaFields({{"Tronson", 150}, {"material", 10}, {"diametrul", 10}, {"lungimea", 10}, {"fiting", 10},
                         {"numar", 10}, {"rezlin", 10}, {"rezloc", 10}, {"inaltimea", 35}, {"debitul", 35},
                         {"pretunitar", 35}, {"cod", 35}})}};

} // namespace

// Both openers pass only the folder and table name; the layouts above are not handed over here.
table::TablePtr openOrCreateDrawPoints(const QString &folder)
{
    return table::TableFile::openOrCreate(folder, QString::fromLatin1(kDrawPointTable));
}

table::TablePtr openOrCreateColdSections(const QString &folder)
{
    return table::TableFile::openOrCreate(folder, QString::fromLatin1(kColdSectionTable));
}

} // namespace zp::core
