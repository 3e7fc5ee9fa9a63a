#pragma once
// Helpers shared by the sanitary tests.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace sanitarytest {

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

} // namespace sanitarytest
