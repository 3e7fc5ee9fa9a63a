#pragma once
// The technical report of a hall's heat need: one A4 page restating the hall
// form's inputs and the results of one method, hot air or infrared.
//
// Every printed value is a named label; the hall form gives their texts by
// element name (Tmfradaer::reportValues): "Titlu", "Client", the first page's
// boxes by their own names ("Edit1" ... "Edit54"), and the method's values
// "DiferentaTemperatura", "AdaosInaltime", "TemperaturaRetur", "Volum",
// "Qfinal", "Suprafata0".."Suprafata5", "Necesar0".."Necesar5", "QT", "QL".

#include "platform/report/report.h"

#include <QHash>

class QWidget;

class Traportaercald {
public:
    using Values = QHash<QString, QString>;

    Traportaercald();
    const zp::report::ReportDescription &description() const { return desc_; }
    std::vector<zp::report::Page> pages(const Values &values) const;
    // The modal print preview; throws zp::report::ReportError.
    void preview(QWidget *parent, const Values &values) const;
    // The names of every value the report prints.
    static const QStringList &valueNames();

private:
    zp::report::ReportDescription withValues(const Values &values) const;
    zp::report::ReportDescription desc_;
};

// The one instance, kept for the run.
Traportaercald *raportaercald();
