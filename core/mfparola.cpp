/*
 * Shows a frameless password prompt: a painted title panel sits above a navy area with the entry
 * box and OK. OK compares the typed text with the stored designer code and either opens the main
 * target or offers another try. Declining that try ends the application.
 */
#include "core/mfparola.h"

#include "core/accesscodes.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The top panel: the title twice, silver under red, and the caption.
class TitlePanel : public QWidget {
public:
    using QWidget::QWidget;
protected:
    // Fills the panel with a diagonal blue gradient, then draws the title twice. The silver copy
    // sits two pixels right and one down, and the red copy is drawn over it, so the silver shows
    // as a shadow.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(20, 60, 110));
        g.setColorAt(1, QColor(90, 140, 190));
        p.fillRect(rect(), g);
        QFont f = font();
        f.setPixelSize(19);
        f.setBold(true);
        p.setFont(f);
        const QString title = QStringLiteral("Proiectare Retele Revurov");
        p.setPen(QColor(192, 192, 192));
        p.drawText(19, 4 + 19, title);
        p.setPen(Qt::red);
        p.drawText(17, 3 + 19, title);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(19, 60, QStringLiteral("Verificarea Parolei"));
    }
};
} // namespace

Tmfparola::Tmfparola(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfparola"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The height is fixed at 185 and the title panel takes 73 of it; with no margins or spacing,
    // the entry area gets the remaining 112 pixels.
    setFixedSize(289, 185);

    auto *top = new TitlePanel(this);
    top->setFixedHeight(73);
    auto *bottom = new QWidget(this);
    bottom->setAutoFillBackground(true);
    QPalette pal = bottom->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    bottom->setPalette(pal);
    auto *prompt = new QLabel(QStringLiteral("Introduceti parola proiectantului"), bottom);
    QFont f = prompt->font();
    f.setBold(true);
    prompt->setFont(f);
    prompt->setStyleSheet(QStringLiteral("color: yellow;"));
    MaskEdit1 = new QLineEdit(bottom);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto *b = new QVBoxLayout(bottom);
    b->addWidget(prompt);
    b->addWidget(MaskEdit1);
    b->addWidget(BitBtn1, 0, Qt::AlignRight);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(top);
    v->addWidget(bottom, 1);

    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfparola::BitBtn1Click);
}

void Tmfparola::BitBtn1Click() {
    using namespace zp::core::access;
    const QString entry = MaskEdit1->text();
    // The box is emptied before the check, so it is empty again whichever branch follows.
    MaskEdit1->clear(); // the typed password is not kept
    // The text is checked against the code named Codparola in the catalog folder.
    if (checkCode(zp::desktop::catalogFolder(), Codparola, entry)) {
        zp::core::OpenRequest rq;
        zp::core::openTarget(QStringLiteral("mfprincipal"), rq);
        return;
    }
    // Any answer other than Ok, Cancel included, ends the event loop with exit code 0. Ok returns
    // with the box already cleared for the next try.
    if (zp::Dialogs::ask(this, QStringLiteral("Parola nu este corecta. Incercati din nou?"), zp::Buttons::OkCancel) !=
        zp::Answer::Ok)
        QApplication::exit(0);
}

Tmfparola *mfparola() { return zp::formInstance<Tmfparola>(); }
