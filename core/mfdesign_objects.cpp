// The object list of the plan editor (one row per object of the drawing, with its id and the
// name it was given), its deletions, and the printed drawing with its print panel.
#include "core/backgroundpicture.h"
#include "core/context.h"
#include "core/mfdesign_p.h"
#include "core/raporta4inalt.h"
#include "core/raporta4lat.h"
#include "platform/cad/drawing.h"
#include "platform/cad/render.h"
#include "platform/cad/viewport.h"
#include "platform/desktop/screencapture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/report/tablesource.h"
#include "platform/table/tablefile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>

using namespace zp::core;
using zp::Dialogs;
using zp::table::TableFile;

// ---------------------------------------------------------------- rows

const QList<ObjectRow> &Tmfdesign::objectRows() const { return d->objectRows; }

void Tmfdesign::Impl::bookObject(qint32 id) {
    Context &c = ctx();
    // A single space in pendingObjectName stands for no name and is stored as an empty name; after
    // booking, the name goes back to a single space and objectRowPending to 0.
    const QString name = c.pendingObjectName == QLatin1String(" ") ? QString() : c.pendingObjectName;
    objectRows.append({id, name});
    const int n = int(objectRows.size()) - 1;
    // The first row goes through showObjectRows, which replaces the blank placeholder row. A later
    // row is written alone at index n; for example, with 3 rows already present n is 3 and the
    // grid grows to 4 rows.
    if (n == 0) {
        showObjectRows();
    } else {
        // One row more: the list of a large drawing is not rebuilt for each new object.
        q->StringGrid1->setRowCountTotal(n + 1);
        q->StringGrid1->setCell(0, n, QString::number(id));
        q->StringGrid1->setCell(1, n, name);
        // Either way ctx().objectCount ends equal to the number of rows.
        c.objectCount = n + 1;
    }
    c.objectRowPending = 0;
    c.pendingObjectName = QStringLiteral(" ");
}

void Tmfdesign::Impl::showObjectRows() {
    // One grid row per object row, in list order. An empty list still gets one blank row, and the
    // current cell is reset so nothing is selected.
    QList<QStringList> texts;
    texts.reserve(objectRows.size());
    for (const ObjectRow &r : objectRows)
        texts.append({QString::number(r.id), r.name});
    if (texts.isEmpty())
        texts.append({QString(), QString()});
    q->StringGrid1->setCurrentCell(-1, -1);
    q->StringGrid1->setRowTexts(0, texts);
    ctx().objectCount = int(objectRows.size());
}

void Tmfdesign::Impl::rowsForAllObjects() {
    // Objects the drawing marks as deleted get no row; every row starts with an empty name.
    objectRows.clear();
    objectRows.reserve(q->LocalCAD->objectCount());
    for (const auto &o : q->LocalCAD->objects())
        if (!zp::cad::Drawing::isDeleted(*o))
            objectRows.append({o->id(), QString()});
    showObjectRows();
}

void Tmfdesign::Impl::rowsForObjectsFrom(qint32 firstId) {
    // New rows are appended to the existing ones; this relies on the new objects having ids from
    // firstId upward.
    for (const auto &o : q->LocalCAD->objects())
        if (o->id() >= firstId && !zp::cad::Drawing::isDeleted(*o))
            objectRows.append({o->id(), QString()});
    showObjectRows();
}

void Tmfdesign::Impl::dropRowsOfMissingObjects() {
    // Rows keep their order; a row goes when its id finds no object or the object is marked
    // deleted.
    QList<ObjectRow> kept;
    for (const ObjectRow &r : objectRows) {
        const zp::cad::Object *o = q->LocalCAD->object(r.id);
        if (o && !zp::cad::Drawing::isDeleted(*o))
            kept.append(r);
    }
    objectRows = kept;
    showObjectRows();
}

void Tmfdesign::Impl::writeLegendTable(const QString &folder) {
    // The legend table is rewritten from scratch: emptied, then filled with one id and name row
    // per list row, then saved.
    auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kLegendTable));
    t->deleteAll();
    for (const ObjectRow &r : objectRows)
        t->appendRow({QString::number(r.id), r.name});
    t->save();
}

void Tmfdesign::StringGrid1SelectCell(int, int row) {
    // refresh clears the grid's selection and repaints the drawing over the picture.
    const auto refresh = [this] {
        StringGrid1->setCurrentCell(-1, -1);
        d->repaintOverPicture();
    };
    // A row outside the list, such as the blank placeholder row of an empty list, only refreshes.
    if (row < 0 || row >= d->objectRows.size()) {
        refresh();
        return;
    }
    // The row is copied because it is removed from the list further on.
    const ObjectRow r = d->objectRows.at(row);
    if (Dialogs::ask(this,
                     QStringLiteral("Doriti sa stergeti obiectul ") + r.name + QStringLiteral(" cu numarul ")
                         + QString::number(r.id) + QStringLiteral(" ?"),
                     zp::Buttons::NoOk)
        != zp::Answer::Ok) {
        refresh();
        return;
    }
    // The row goes only when its object is gone: a failed deletion leaves it.
    LocalCAD->deleteObject(r.id);
    // After the object is deleted and the drawing packed, the row goes, the grid is rebuilt, and
    // the legend table in the program folder is rewritten.
    LocalCAD->pack();
    d->objectRows.removeAt(row);
    d->showObjectRows();
    d->writeLegendTable(d->programFolder);
    refresh();
}

// ---------------------------------------------------------------- printing

void Tmfdesign::Impl::buildPrintPanel() {
    // The navy Panel4 holds the white Panel5, which carries the picture and the two memos; the
    // orientation boxes and buttons sit on Panel4 below Panel5. Geometry comes from
    // layoutPrintPanel.
    q->Panel4 = new QFrame(planArea);
    q->Panel4->setObjectName(QStringLiteral("Panel4"));
    q->Panel4->setAutoFillBackground(true);
    QPalette navy = q->Panel4->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    q->Panel4->setPalette(navy);
    auto *panel5 = new QFrame(q->Panel4);
    panel5->setObjectName(QStringLiteral("Panel5"));
    panel5->setAutoFillBackground(true);
    QPalette white = panel5->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel5->setPalette(white);
    q->DBImage1 = new QLabel(panel5);
    q->DBImage1->setObjectName(QStringLiteral("DBImage1"));
    q->DBImage1->setScaledContents(true);
    q->DBImage1->setFrameStyle(QFrame::Box | QFrame::Plain);
    q->Memo1 = new QPlainTextEdit(panel5);
    q->Memo1->setObjectName(QStringLiteral("Memo1"));
    QPalette memo = q->Memo1->palette();
    memo.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xf0));
    q->Memo1->setPalette(memo);
    q->Memo2 = new QPlainTextEdit(panel5);
    q->Memo2->setObjectName(QStringLiteral("Memo2"));
    memo.setColor(QPalette::Base, QColor(0xc0, 0xdc, 0xc0));
    q->Memo2->setPalette(memo);
    q->CheckBox1 = new QCheckBox(QStringLiteral("Pe Inaltime"), q->Panel4);
    q->CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // CheckBox1 starts checked so the CheckBox1Click call below, which does nothing unless its box
    // is checked, lays out the portrait form.
    q->CheckBox1->setChecked(true);
    q->CheckBox2 = new QCheckBox(QStringLiteral("Pe Latime"), q->Panel4);
    q->CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    q->BitBtn1 = new QPushButton(QStringLiteral("Tipareste"), q->Panel4);
    q->BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    q->BitBtn2 = new QPushButton(QStringLiteral("Inchide"), q->Panel4);
    q->BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QCheckBox *c : {q->CheckBox1, q->CheckBox2}) {
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        c->setPalette(p);
    }
    zp::connectGuarded(q->CheckBox1, &QCheckBox::clicked, q, &Tmfdesign::CheckBox1Click);
    zp::connectGuarded(q->CheckBox2, &QCheckBox::clicked, q, &Tmfdesign::CheckBox2Click);
    zp::connectGuarded(q->BitBtn1, &QPushButton::clicked, q, &Tmfdesign::BitBtn1Click);
    zp::connectGuarded(q->BitBtn2, &QPushButton::clicked, q, &Tmfdesign::BitBtn2Click);
    q->CheckBox1Click(); // the portrait layout of the panel
    // The panel stays hidden until showPrintPanel.
    q->Panel4->hide();
}

// Lays the panel out for the orientation: the picture, the observations and the legend.
static void layoutPrintPanel(Tmfdesign *w, bool portrait) {
    // Panel5 has no member, so it is found by its object name.
    QWidget *panel5 = w->Panel4->findChild<QWidget *>(QStringLiteral("Panel5"));
    // Portrait gives a 228 by 352 pixel panel (282 + 70), landscape a 440 by 344 one.
    const int width4 = portrait ? 228 : 440;
    const int width5 = portrait ? 209 : 421;
    const int height5 = portrait ? 282 : 274;
    w->Panel4->setGeometry(40, 40, width4, height5 + 70);
    panel5->setGeometry(9, 8, width5, height5);
    if (portrait) {
        w->DBImage1->setGeometry(8, 8, 193, 177);
        w->Memo1->setGeometry(8, 216 - 24, 96, 81);
        w->Memo2->setGeometry(108, 216 - 24, 93, 81);
    } else {
        w->DBImage1->setGeometry(2, 5, 323, 264);
        w->Memo1->setGeometry(330, 10, 86, 62);
        w->Memo2->setGeometry(330, 77, 86, 157 + 30);
    }
    // The boxes and buttons follow Panel5's height: in portrait they sit at y 294 and 320.
    w->CheckBox1->setGeometry(9, height5 + 12, 100, 22);
    w->CheckBox2->setGeometry(112, height5 + 12, 100, 22);
    w->BitBtn1->setGeometry(9, height5 + 38, 96, 26);
    w->BitBtn2->setGeometry(112, height5 + 38, 96, 26);
}

void Tmfdesign::CheckBox1Click() {
    // The two boxes act as a pair: checking one unchecks the other and lays the panel out again.
    // Unchecking a box changes nothing, so both can end unchecked, and then BitBtn1Click shows no
    // preview.
    if (!CheckBox1->isChecked())
        return;
    CheckBox2->setChecked(false);
    layoutPrintPanel(this, true);
}

void Tmfdesign::CheckBox2Click() {
    if (!CheckBox2->isChecked())
        return;
    CheckBox1->setChecked(false);
    layoutPrintPanel(this, false);
}

// The picture of the plan, drawn directly: over the background picture while the view is
// transparent, on the view's own background otherwise.
static QImage planPicture(Tmfdesign *w) {
    // A white image the size of the view. With the view transparent and the picture visible, the
    // picture is rendered first and the drawing over it with the view's mapping; otherwise the
    // view's own image is copied.
    QImage image(w->LocalView->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (w->LocalView->isTransparent() && w->DBImage2->isVisible()) {
        w->DBImage2->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        zp::cad::renderDrawing(p, *w->LocalCAD, w->LocalView->mapping());
    } else {
        p.drawImage(0, 0, w->LocalView->toImage());
    }
    return image;
}

void Tmfdesign::Print1Click() {
    // An opaque view needs no screen capture: its picture goes to the clipboard and the panel at
    // once.
    if (!LocalView->isTransparent()) {
        // The view's own drawing goes to the clipboard and onto the panel.
        const QImage picture = planPicture(this);
        QGuiApplication::clipboard()->setImage(picture);
        showPrintPanel(picture);
        return;
    }
    // Over the background picture the designer frames the plan on the screen; the panel
    // takes the clipboard's picture, which a cancelled capture leaves as it was.
    const QPointer<Tmfdesign> self(this);
    zp::desktop::captureScreenRectangle(this, [self](const QImage &picture, const QString &error) {
        if (!self)
            return;
        zp::guard(self, [&] {
            // When the screen cannot be read, the directly drawn plan goes to the clipboard. In
            // every case the panel then shows whatever the clipboard holds.
            if (!error.isEmpty())
                QGuiApplication::clipboard()->setImage(planPicture(self)); // the screen cannot be read: the plan as drawn
            else if (!picture.isNull())
                QGuiApplication::clipboard()->setImage(picture);
            self->showPrintPanel(QGuiApplication::clipboard()->image());
        });
    });
}

void Tmfdesign::showPrintPanel(const QImage &picture) {
    const QString folder = d->programFolder;
    // The panel is shown above its siblings with empty memos before the tables are written.
    DBImage1->setPixmap(QPixmap::fromImage(picture));
    Panel4->show();
    Panel4->raise();
    Memo1->clear();
    Memo2->clear();

    QByteArray png;
    // A null picture stores an empty byte array in the table.
    if (!picture.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    auto pictures = TableFile::openOrCreate(folder, QString::fromLatin1(kPlanPictureTable));
    // The plan picture table is emptied and gets exactly one row, holding the PNG bytes in its
    // "poza" column; the printed page reads its rows from this table.
    pictures->deleteAll();
    const int row = pictures->appendRow();
    pictures->setPicture(row, QStringLiteral("poza"), png);
    pictures->save();

    // The legend table and Memo2 are filled from the same object rows, one legend line per row.
    d->writeLegendTable(folder);
    QStringList legend;
    for (const ObjectRow &r : d->objectRows)
        legend << legendLine(r);
    Memo2->setPlainText(legend.join(QLatin1Char('\n')));
}

void Tmfdesign::BitBtn1Click() {
    Panel4->hide();
    DrawingPageTexts texts;
    texts.caption = windowTitle();
    texts.room = Label8->text();
    texts.observations = Memo1->toPlainText();
    texts.legend = Memo2->toPlainText();
    const QString folder = d->programFolder;
    zp::report::ReportData data;
    // The report's rows come from the plan picture table that showPrintPanel writes, so printing
    // uses the picture of the last opening of the panel. CheckBox1 chooses the portrait page and
    // CheckBox2 the landscape one.
    data.rows = std::make_shared<zp::report::TableRowSource>(QString::fromLatin1(kPlanPictureTable));
    if (CheckBox1->isChecked())
        zp::report::showPreview(this, raporta4inalt(texts, folder), data);
    else if (CheckBox2->isChecked())
        zp::report::showPreview(this, raporta4lat(texts, folder), data);
}

void Tmfdesign::BitBtn2Click() { Panel4->hide(); }

void Tmfdesign::Copytoclipboard1Click() { LocalView->copyToClipboard(); }

void Tmfdesign::Capturadeimagine1Click() {
    // The framed rectangle goes to the clipboard only; a cancelled capture puts nothing there.
    const QPointer<Tmfdesign> self(this);
    // Unlike Print1Click, this capture opens no panel and does not run under zp::guard.
    zp::desktop::captureScreenRectangle(this, [self](const QImage &picture, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            // The screen cannot be read (a Wayland session): the plan with its background
            // picture goes to the clipboard instead, and the status bar says why.
            QGuiApplication::clipboard()->setImage(planPicture(self));
            // The message stays on the status bar for 8000 ms, that is 8 seconds.
            self->statusBar()->showMessage(error, 8000);
        } else if (!picture.isNull()) {
            QGuiApplication::clipboard()->setImage(picture);
        }
    });
}
