/*
 * Runs the cold-water sizing of one end section. A row clicked in the draw-point catalogue fills a
 * hidden panel, and the panel's button appends those values as a row of the project's
 * placed-points table. The section button adds up the equivalents of the points placed on the
 * section named in Edit6. It turns that sum into a design flow from the destination code and the
 * temperature coefficient b_. The right-hand boxes are handed to the ColdSectionForm base through
 * its shared pointers, so the base's candidate, diameter and fitting handlers work on them.
 * FormActivate must run first: until it gives zebdbgrid2 a table, both buttons return without a
 * message.
 */
#include "sanitary/mfaparecemenajera.h"
#include "sanitary/openers.h"

#include "core/menuwiring.h"
#include "heating/heatingproject.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::table::TableFile;

namespace {

// File name of the draw-point catalogue, looked up by FormActivate in the heating catalogue
// folder.
constexpr const char *kDrawPointCatalogue = "debitesp.dbf";
// Positions of the draw-point catalogue.
enum { CatTip = 2, CatEchivalent = 3, CatDebit = 4 };

} // namespace

Tmfaparecemenajera::Tmfaparecemenajera(QWidget *parent) : ColdSectionForm(parent)
{
    setObjectName(QStringLiteral("mfaparecemenajera"));
    setWindowTitle(QStringLiteral("Calculul instalatiei apei reci menajere"));

    // ---- left half: the catalogue, the destination and the placed points
    Label1 = namedText(this, "Label1", QStringLiteral("Baza de date a  punctelor de consum"));
    zebdbgrid1 = namedBox(new zp::DBGrid(this), "zebdbgrid1", Label1->text());
    ComboBox2 = namedBox(new QComboBox(this), "ComboBox2", QStringLiteral("Destinatia Cladirii"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems(destinations());
    // No item is selected and the edit text is kNoDestination, which BitBtn1Click treats as no
    // destination chosen until the user picks or types one.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(kNoDestination);
    Label2 = namedText(this, "Label2", QStringLiteral("Punctele de consum montate in instalatie"));
    zebdbgrid2 = namedBox(new zp::DBGrid(this), "zebdbgrid2", Label2->text());
    using B = zp::DBNavigator;
    // The navigator has no insert button. New placed points come only from the panel's Valideaza
    // button.
    DBNavigator1 = new zp::DBNavigator(this, {B::First, B::Prior, B::Next, B::Last, B::Delete, B::Refresh});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    editInPlace(zebdbgrid2, DBNavigator1, drawPointCellProblem);

    Panel4 = new QGroupBox(QStringLiteral("Punctul de consum care doriti sa il instalati in retea"), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *pg = new QGridLayout(Panel4);
    Edit1 = namedBox(new QLineEdit(Panel4), "Edit1", QStringLiteral("Tipul"));
    Edit2 = namedBox(new zp::NumberBox(Panel4), "Edit2", QStringLiteral("Numarul"));
    Edit3 = namedBox(new QLineEdit(Panel4), "Edit3", QStringLiteral("Tronson"));
    ComboBox1 = namedBox(new QComboBox(Panel4), "ComboBox1", QStringLiteral("Constructie"));
    ComboBox1->addItems({kMixerTaps, kColdOnly});
    // With no kind selected, Button1Click refuses to write a row until the user picks one.
    ComboBox1->setCurrentIndex(-1);
    Edit4 = namedBox(new zp::NumberBox(Panel4), "Edit4", QStringLiteral("Echivalent"));
    Edit5 = namedBox(new zp::NumberBox(Panel4), "Edit5", QStringLiteral("Debitul"));
    Edit3->setMaxLength(10); // the width of the section field of aparece.db
    Button1 = namedBox(new QPushButton(QStringLiteral("Valideaza"), Panel4), "Button1", QStringLiteral("Valideaza"));
    int r = 0;
    // Pairs of caption name and box, laid out top to bottom. After the loop r is 6, so Button1
    // sits alone in the row under the last box.
    const std::tuple<const char *, QWidget *> panelRows[] = {{"Label4", Edit1}, {"Label5", Edit2}, {"Label6", Edit3},
                                                             {"Label7", ComboBox1}, {"Label8", Edit4},
                                                             {"Label9", Edit5}};
    for (const auto &[label, w] : panelRows) {
        // Each caption reuses the accessible name of its box, so the label and the box stay in
        // step.
        pg->addWidget(namedText(Panel4, label, w->accessibleName()), r, 0);
        pg->addWidget(w, r++, 1);
    }
    pg->addWidget(Button1, r, 1);
    // Kept hidden until a catalogue row is clicked, and hidden again once its row has been
    // appended.
    Panel4->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(zebdbgrid1, 2);
    left->addWidget(ComboBox2);
    left->addWidget(Label2);
    left->addWidget(zebdbgrid2, 2);
    left->addWidget(DBNavigator1);
    left->addWidget(Panel4);

    // ---- right half: the section
    Edit6 = namedBox(new QLineEdit(this), "Edit6", QStringLiteral("Tronsonul"));
    Edit6->setMaxLength(150);
    BitBtn1 = namedBox(new QPushButton(QStringLiteral("Valideaza"), this), "BitBtn1", QStringLiteral("Valideaza"));
    Edit8 = namedBox(new zp::NumberBox(this), "Edit8", QStringLiteral("Suma echivalentilor"));
    Edit9 = namedBox(new zp::NumberBox(this), "Edit9", QStringLiteral("Debitul de calcul in l/s"));
    ComboBox3 = makeMaterialBox("ComboBox3", QStringLiteral("Materialul tevii de constructie"));
    ComboBox4 = namedBox(new QComboBox(this), "ComboBox4", QStringLiteral("Diametrul minim calculat al tronsonului in toli"));
    Edit10 = namedBox(new QLineEdit(this), "Edit10", QStringLiteral("Diametrul ales al tronsonului"));
    Edit7 = namedBox(new zp::NumberBox(this), "Edit7", QStringLiteral("Lungimea tronsonului in metri"));
    Edit14 = namedBox(new zp::NumberBox(this), "Edit14", QStringLiteral("Temperatura apei"));
    Edit11 = namedBox(new zp::NumberBox(this), "Edit11", QStringLiteral("Rezistenta locala din tronson"));
    Edit12 = namedBox(new zp::NumberBox(this), "Edit12", QStringLiteral("Rezistenta liniara calculata"));
    Edit13 = namedBox(new zp::NumberBox(this), "Edit13", QStringLiteral("Inaltimea celui mai defavorizat punct"));
    // The casts give the initializer list a single element type, QLineEdit*, so the number boxes
    // and the plain edit can share one loop.
    for (QLineEdit *e : {static_cast<QLineEdit *>(Edit8), static_cast<QLineEdit *>(Edit9), Edit10,
                         static_cast<QLineEdit *>(Edit7), static_cast<QLineEdit *>(Edit11),
                         static_cast<QLineEdit *>(Edit12), static_cast<QLineEdit *>(Edit13)})
        e->setText(QStringLiteral("0"));
    // This text is set before Edit14's textChanged is connected, so it changes nothing until
    // FormActivate calls Edit14Change.
    Edit14->setText(QStringLiteral("10"));
    // Creates the fitting controls that addFittingRows later places between the temperature row
    // and the loss rows.
    makeFittingControls();
    BitBtn2 = namedBox(new QPushButton(QStringLiteral("Intermediar"), this), "BitBtn2", QStringLiteral("Intermediar"));
    BitBtn3 = namedBox(new QPushButton(QStringLiteral("Inapoi"), this), "BitBtn3", QStringLiteral("Inapoi"));

    auto *right = new QGridLayout;
    r = 0;
    right->addWidget(namedText(this, "Label10", QStringLiteral("Selectionati tronsonul care doriti sa il dimensionati")), r++,
                     0, 1, 3);
    // Forwards to addCaptionedRow with the running row counter r, captured by reference, so the
    // rows follow one another.
    auto addRow = [&](const char *label, QWidget *w, QWidget *extra = nullptr) {
        addCaptionedRow(right, r, label, w, extra);
    };
    addRow("Label11", Edit6, BitBtn1);
    addRow("Label14", Edit8);
    addRow("Label15", Edit9);
    addRow("Label17", ComboBox3);
    addRow("Label13", ComboBox4);
    addRow("Label12", Edit10);
    addRow("Label16", Edit7);
    addRow("Label23", Edit14, namedText(this, "Label24", QStringLiteral("°C")));
    addFittingRows(right, r);
    addRow("Label20", Edit11);
    addRow("Label21", Edit12);
    addRow("Label22", Edit13);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    right->addLayout(buttons, r++, 0, 1, 3);
    right->setColumnStretch(1, 1);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right, 1);
    resize(1150, 760);

    // The controls this form shares with the intermediate sections.
    materialBox_ = ComboBox3;
    candidateBox_ = ComboBox4;
    diameterBox_ = Edit10;
    sectionBox_ = Edit6;
    flowBox_ = Edit9;
    lengthBox_ = Edit7;
    heightBox_ = Edit13;
    localBox_ = Edit11;
    linearBox_ = Edit12;
    endSection_ = true;

    zp::connectGuarded(zebdbgrid1, &zp::DBGrid::rowClicked, this, &Tmfaparecemenajera::zebdbgrid1CellClick);
    zp::connectGuarded(Button1, &QPushButton::clicked, this, &Tmfaparecemenajera::Button1Click);
    zp::connectGuarded(ComboBox2, &QComboBox::currentTextChanged, this, &Tmfaparecemenajera::ComboBox2Change);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfaparecemenajera::BitBtn1Click);
    // Choosing another material reopens the pipe catalogue through ComboBox3Click.
    zp::connectGuarded(ComboBox3, &QComboBox::currentTextChanged, this, &Tmfaparecemenajera::ComboBox3Click);
    // BitBtn1Click writes this box, so the candidate diameters are refilled right after each
    // sizing.
    zp::connectGuarded(Edit9, &QLineEdit::textChanged, this, &Tmfaparecemenajera::Edit9Change);
    zp::connectGuarded(ComboBox4, &QComboBox::currentTextChanged, this, &Tmfaparecemenajera::ComboBox4Change);
    zp::connectGuarded(Edit14, &QLineEdit::textChanged, this, &Tmfaparecemenajera::Edit14Change);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfaparecemenajera::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfaparecemenajera::BitBtn3Click);
}

void Tmfaparecemenajera::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    const QString cat = zp::heating::catalogFolder();
    // A missing catalogue stops activation with a ColdWaterError that names the file, instead of
    // showing an empty grid.
    if (!TableFile::exists(cat, QString::fromLatin1(kDrawPointCatalogue)))
        throw ColdWaterError(QStringLiteral("Catalogul punctelor de consum %1 lipseste din dosarul bazelor de date.")
                                 .arg(QString::fromLatin1(kDrawPointCatalogue)));
    const auto points = TableFile::open(cat, QString::fromLatin1(kDrawPointCatalogue));
    // Only the type column is shown. zebdbgrid1CellClick still reads the equivalent and flow
    // positions from the current row.
    zebdbgrid1->setTable(points, {points->fieldName(CatTip)});
    zebdbgrid1->setColumnWidth(0, 320);
    // The placed-points and section tables of the project folder are created when absent, so a new
    // project opens with empty tables.
    zebdbgrid2->setTable(openOrCreateDrawPoints(folder()));
    zebdbgrid2->setColumnWidth(drawpoint::Tip, 170);
    openSections(openOrCreateColdSections(folder()));
    // Turns the temperature already in the box into b_, because that text was set before the
    // handler was connected.
    Edit14Change();
}

void Tmfaparecemenajera::zebdbgrid1CellClick()
{
    // A click that leaves no current row shows nothing and keeps the panel as it was.
    if (zebdbgrid1->currentRow() < 0)
        return;
    Panel4->show();
    // Only type, equivalent and flow come from the catalogue. The count and the section in Edit2
    // and Edit3 keep whatever the user typed.
    Edit1->setText(zebdbgrid1->value(CatTip).trimmed());
    Edit4->setText(zebdbgrid1->value(CatEchivalent).trimmed());
    Edit5->setText(zebdbgrid1->value(CatDebit).trimmed());
}

void Tmfaparecemenajera::Button1Click()
{
    // Every one of the five text boxes must hold non-blank text. The first blank one shows the
    // message and nothing is written.
    for (QLineEdit *e : {Edit1, static_cast<QLineEdit *>(Edit2), Edit3, static_cast<QLineEdit *>(Edit4),
                         static_cast<QLineEdit *>(Edit5)})
        if (e->text().trimmed().isEmpty()) {
            Dialogs::info(this, QStringLiteral("Completati toate datele cerute"));
            return;
        }
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Completati toate datele cerute"));
        return;
    }
    if (!zebdbgrid2->table())
        return;
    // Numbers are checked before the row is written.
    const QString count = wholeCount(Edit2->text(), Edit2->accessibleName());
    // Both calls serve only as checks. Their values are discarded, and the trimmed box text is
    // what gets stored.
    zp::boxNumber(Edit4);
    zp::boxNumber(Edit5);
    // The list is sized to FieldCount, so any field not assigned below is written as an empty
    // string.
    QStringList row(drawpoint::FieldCount);
    row[drawpoint::Tip] = Edit1->text().trimmed();
    row[drawpoint::Numar] = count;
    row[drawpoint::Echivalent] = Edit4->text().trimmed();
    row[drawpoint::Debit] = Edit5->text().trimmed();
    row[drawpoint::Tronson] = Edit3->text().trimmed();
    row[drawpoint::Constructie] = ComboBox1->currentText();
    zebdbgrid2->appendRow(row);
    // If appendRow throws, this line is not reached and the panel stays open with its values.
    Panel4->hide();
}

void Tmfaparecemenajera::ComboBox2Change()
{
    // The code kept so far is passed in together with the text.
    destination_ = destinationCode(ComboBox2->currentText(), destination_);
}

void Tmfaparecemenajera::Edit14Change()
{
    // A box with no usable number yet leaves b_ at its last value.
    if (const auto t = zp::typedNumber(Edit14))
        b_ = zp::sanitary::temperatureCoefficient(double(*t));
}

void Tmfaparecemenajera::BitBtn1Click()
{
    // Both the placeholder text and a destination code of 0 count as no destination chosen.
    if (ComboBox2->currentText() == kNoDestination || destination_ == 0) {
        Dialogs::info(this, QStringLiteral("Alegeti o destinatie cladirii"));
        return;
    }
    if (ComboBox3->currentText().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti un material pentru teava"));
        return;
    }
    if (!zebdbgrid2->table())
        return;
    // Read again here with boxNumber, because Edit14Change skips text that is not yet a number and
    // may have left an older b_.
    b_ = zp::sanitary::temperatureCoefficient(double(zp::boxNumber(Edit14)));
    // Only points whose section matches the untrimmed text of Edit6 are summed by equivalentSum.
    const double e = equivalentSum(*zebdbgrid2->table(), Edit6->text());
    const double q = designFlow_l_s(destination_, b_, e);
    Edit8->setText(fixed2(e, 10));
    // Writing the flow fires Edit9Change, which refills the candidate diameters for the new q.
    Edit9->setText(fixed2(q, 10));
}

void Tmfaparecemenajera::ComboBox3Click()
{
    openPipeCatalogue();
}

void Tmfaparecemenajera::Edit9Change()
{
    // Clearing the flow box leaves the candidate list as it is.
    if (!Edit9->text().trimmed().isEmpty())
        refillCandidates();
}

void Tmfaparecemenajera::ComboBox4Change()
{
    chooseDiameter(ComboBox4->currentText());
}

void Tmfaparecemenajera::BitBtn2Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    // Opens the intermediate-sections form with this form as its owner.
    zp::core::openTarget(QStringLiteral("mftronsoanereceinterm"), rq);
}

void Tmfaparecemenajera::BitBtn3Click()
{
    close();
}

Tmfaparecemenajera *mfaparecemenajera()
{
    return zp::formInstance<Tmfaparecemenajera>();
}

// Menu wiring of the forms of this file.
void zp::sanitary::openers::in_mfaparecemenajera() {
    // Registered under the same name this form gives itself as its object name.
    zp::core::registerOpener(QStringLiteral("mfaparecemenajera"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfaparecemenajera(), rq);
    });
}
