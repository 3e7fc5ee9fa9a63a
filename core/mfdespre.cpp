/*
 * Builds a frameless, fixed-size about box that stays on top, whose only content is a label
 * showing a picture painted at construction. The picture stretches an image from the program
 * folder, when one can be read, over a white ground, then draws a shadowed title, right-aligned
 * contact lines and a centred footer. A mouse release on the label reaches the event filter and
 * closes the box. The opener makes a new box on every use, and WA_DeleteOnClose frees it when it
 * closes.
 */
#include "core/mfdespre.h"
#include "core/openers.h"

#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/picturecheck.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The picture of the box: the program's picture when the program folder has one, the
// product name with its shadow, the maker and the contact lines.
QPixmap aboutPicture(QSize size) {
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    const QString file = zp::desktop::resolveFile(zp::desktop::programFolder(zp::desktop::Program::Plenora),
                                                  QStringLiteral("despre.jpg"));
    const QImage picture = zp::desktop::readShownPicture(file).image;
    // An image that cannot be read leaves the white ground, and the text is still drawn.
    if (!picture.isNull())
        p.drawImage(QRect(QPoint(0, 0), size), picture);
    QFont f = p.font();
    f.setPixelSize(19);
    f.setBold(true);
    p.setFont(f);
    const QString name = QStringLiteral("Zantrel Plenora");
    p.setPen(Qt::black);
    // The black copy is drawn one pixel right and down first, so the dark red name drawn after it
    // looks shadowed. The 19 places the baseline one pixel size below the top offset.
    p.drawText(56, 8 + 19, name);
    p.setPen(QColor(128, 0, 0));
    p.drawText(55, 7 + 19, name);
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    // The contact lines start at 70 and step 18 pixels, each in a 16-pixel-high box.
    int y = 70;
    for (const char *line : {"www.zantrel.ro", "Tel. 0268 000 000", "Fax 0268 000 001", "office@zantrel.ro",
                             "www.plenora.ro"}) {
        p.drawText(QRect(120, y, size.width() - 128, 16), Qt::AlignRight, QString::fromLatin1(line));
        y += 18;
    }
    p.drawText(QRect(8, size.height() - 24, size.width() - 16, 16), Qt::AlignCenter,
               QStringLiteral("Zantrel Systems - Proiectare Instalatii"));
    return pix;
}
} // namespace

Tmfdespre::Tmfdespre(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfdespre"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(295, 246);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1->setLineWidth(2);
    Image1->setCursor(Qt::PointingHandCursor);
    // 291 by 242 is the 295 by 246 box less the label's 2-pixel frame on each side.
    Image1->setPixmap(aboutPicture(QSize(291, 242)));
    Image1->installEventFilter(this);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Image1);
}

bool Tmfdespre::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        // Returning true consumes the release once the box is closing.
        return true;
    }
    return zp::Form::eventFilter(watched, event);
}

// A new box per use; it frees itself when it closes.

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfdespre() {
    zp::core::registerOpener(QStringLiteral("mfdespre"), [](const zp::core::OpenRequest &rq) {
        // The request's owner becomes the parent of each new box.
        auto *box = new Tmfdespre(rq.owner);
        box->showModeless();
    });
}
