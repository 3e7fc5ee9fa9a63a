#pragma once
// The zone table of a room's floor heating: A4 landscape, one line per record of the
// room's zone file (the first line prints the column titles), the room and the client in
// the page header.

#include "platform/report/report.h"

class QWidget;

class TRaporttabel {
public:
    TRaporttabel();
    const zp::report::ReportDescription &description() const { return desc_; }
    // The description with the room and client set at every page start.
    zp::report::ReportDescription describedFor(const QString &room, const QString &client) const;
    // Lays the report out over the zone file of `room` in `folder`; throws zp::report::ReportError
    // when the file cannot be read.
    std::vector<zp::report::Page> pages(const QString &folder, const QString &room, const QString &client) const;
    // The modal print preview; throws zp::report::ReportError.
    void preview(QWidget *parent, const QString &folder, const QString &room, const QString &client) const;

private:
    zp::report::ReportData dataOf(const QString &folder, const QString &room) const;
    zp::report::ReportDescription desc_;
};

// The one instance, kept for the run.
TRaporttabel *Raporttabel();
