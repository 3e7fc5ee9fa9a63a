/*
 * Shows the photos of one folder: the constructor lays out the widgets, fills the list with the
 * folder's JPEG and bitmap files and connects the handlers. A list click reads the chosen file
 * into m_picture, a double-click on the image flips m_stretch and the "Central" box changes
 * alignment; each of these ends in place(), which applies the stored picture, the stretch flag and
 * the check box to the scroll area. "Zoom" only starts another program.
 */
#include "core/mainform.h"

#include "core/context.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/picturecheck.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TMainForm::TMainForm(const QString &folder, QWidget *parent) : zp::Form(parent), m_folder(folder) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Fotografii"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label1->setFont(f);
    BitBtn1 = new QPushButton(QStringLiteral("Zoom"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Central"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setFixedWidth(200);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // QLabel has no double-click signal, so the label's events pass through eventFilter, which
    // calls Image1DblClick.
    Image1->installEventFilter(this);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setBackgroundRole(QPalette::Dark);

    auto *header = new QHBoxLayout;
    header->addWidget(Label1, 1);
    header->addWidget(CheckBox1);
    header->addWidget(BitBtn1);
    auto *body = new QHBoxLayout;
    body->addWidget(ScrollBox1, 1);
    body->addWidget(FileListBox1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addLayout(body, 1);
    resize(760, 520);

    Tmfdesign *main = mfdesign();
    // The caption is mfdesign's Edit1 text while that form exists, otherwise the context's client
    // name.
    Label1->setText(main ? main->Edit1->text() : zp::core::ctx().clientName);
    FileListBox1->addItems(picturesIn(m_folder));

    zp::connectGuarded(FileListBox1, &QListWidget::itemClicked, this, &TMainForm::FileListBox1Click);
    zp::connectGuarded(CheckBox1, &QCheckBox::clicked, this, &TMainForm::CheckBox1Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
}

QStringList TMainForm::picturesIn(const QString &folder) {
    // Checked first because a QDir on an empty path means the current directory.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // The mask matches without regard to case: Plan.JPG is listed too.
    return dir.entryList();
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick)
        zp::guard(this, [&] { Image1DblClick(); });
    return zp::Form::eventFilter(watched, event);
}

void TMainForm::place() {
    // Stretched, the label fills the viewport and the picture is scaled to it; otherwise the label
    // takes the picture's own size and the scroll bars reach the rest.
    ScrollBox1->setWidgetResizable(m_stretch);
    Image1->setScaledContents(m_stretch);
    Image1->setPixmap(m_picture);
    if (!m_stretch)
        Image1->resize(m_picture.size());
    // Alignment has an effect only while the label is smaller than the viewport.
    ScrollBox1->setAlignment(CheckBox1->isChecked() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TMainForm::FileListBox1Click() {
    QListWidgetItem *item = FileListBox1->currentItem();
    if (!item)
        return;
    const QString path = QDir(m_folder).filePath(item->text());
    // A photo larger than the window can show is read scaled down.
    const zp::desktop::ReadPicture read = zp::desktop::readShownPicture(path);
    const QImage &image = read.image;
    // On failure the previous picture stays shown.
    if (image.isNull()) {
        zp::Dialogs::error(this, QStringLiteral("Imaginea %1 nu poate fi citita: %2")
                                     .arg(QDir::toNativeSeparators(path), read.error));
        return;
    }
    m_picture = QPixmap::fromImage(image);
    place();
}

void TMainForm::Image1DblClick() {
    m_stretch = !m_stretch;
    place();
}

void TMainForm::CheckBox1Click() { place(); }

void TMainForm::BitBtn1Click() {
    // Nothing happens when the viewer is not beside the program.
    zp::desktop::startProgram(zp::desktop::programFolder(zp::desktop::Program::Plenora), QStringLiteral("zoom.exe"));
}
