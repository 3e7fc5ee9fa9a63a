#pragma once
// Reads back the text of a PDF a report wrote, as a designer would see it printed.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace zptest {

// The text pdftotext reads from a PDF, one string per page; empty without pdftotext.
inline QStringList pdfPages(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace zptest
