#include "thermal/mfpereteexterior.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/formbits.h"
#include "thermal/formtabelrezist.h"
#include "thermal/layers.h"
#include "thermal/libraryhandover.h"
#include "thermal/materialpanel.h"
#include "thermal/roomhandover.h"
#include "thermal/surfacetable.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <stdexcept>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
using zp::table::TableFile;
namespace text = zp::text;

namespace {
const QString kLayers = QStringLiteral("tbstraturi.db");
const QString kNoProject = QStringLiteral("Alegeti un client din baza de date");

enum LayerField { Nume, Numar, Material, Densitate, Conductivitate, Asimilare, Grosime, Rezistenta, Inertia,
                  Beta, Epsilon, Amortizarea };
} // namespace

Tmfpereteexterior *mfpereteexterior() { return zp::formInstance<Tmfpereteexterior>(); }


Tmfpereteexterior::Tmfpereteexterior(QWidget *parent) : zp::Form(parent)
{
    ensureLibraryLayouts();
    setObjectName(QStringLiteral("mfpereteexterior"));
    setWindowTitle(QStringLiteral("Perete Exterior,  Interior sau Pardoseli"));
    auto *root = new QVBoxLayout(this);

    // Surface resistances.
    const SurfaceBoxes surface = addSurfaceResistances(this, root);
    ComboBox1 = surface.inner;
    ComboBox2 = surface.outer;

    // Material catalogue.
    Panel2 = new MaterialPanel(this, {}, {});
    Panel2->setObjectName(QStringLiteral("Panel2"));
    ComboBox3 = Panel2->ComboBox3;
    DBGrid2 = Panel2->DBGrid2;
    DBEdit1 = Panel2->DBEdit1;
    DBEdit2 = Panel2->DBEdit2;
    DBEdit3 = Panel2->DBEdit3;
    DBEdit4 = Panel2->DBEdit4;
    DBEdit5 = Panel2->DBEdit5;
    DBNavigator1 = Panel2->DBNavigator1;
    DBNavigator2 = Panel2->DBNavigator2;
    Edit2 = Panel2->Edit2;
    ComboBox4 = Panel2->ComboBox4;
    BitBtn2 = pushButton(Panel2, "BitBtn2", QStringLiteral("Calculeaza si valideaza stratul selectat"));
    Panel2->addLine(BitBtn2);
    root->addWidget(Panel2);

    // The element and its layers.
    auto *el = new QGroupBox(QStringLiteral("Straturi calculate"), this);
    auto *ev = new QVBoxLayout(el);
    auto *sums = new QGridLayout;
    Label45 = named(new QLabel(QStringLiteral("-"), el), "Label45");
    Label37 = named(new QLabel(QStringLiteral("0"), el), "Label37");
    Label41 = named(new QLabel(QStringLiteral("0"), el), "Label41");
    Label47 = named(new QLabel(QStringLiteral("1"), el), "Label47");
    sums->addWidget(new QLabel(QStringLiteral("Numele elementului constructiv"), el), 0, 0);
    sums->addWidget(Label45, 0, 1, 1, 5);
    sums->addWidget(new QLabel(QStringLiteral("Rezistenta rerovia pana acum"), el), 1, 0);
    sums->addWidget(Label37, 1, 1);
    sums->addWidget(new QLabel(QStringLiteral("Inertia rerovia pana acum"), el), 1, 2);
    sums->addWidget(Label41, 1, 3);
    sums->addWidget(new QLabel(QStringLiteral("Coeficient de amortizare n"), el), 1, 4);
    sums->addWidget(Label47, 1, 5);
    ev->addLayout(sums);
    auto *gl = new QHBoxLayout;
    zebdbgrid1 = named(new zp::DBGrid(el), "zebdbgrid1");
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->setEditable(true);
    zebdbgrid1->setMinimumHeight(130);
    gl->addWidget(zebdbgrid1, 1);
    auto *bv = new QVBoxLayout;
    SpeedButton6 = toolButton(el, "SpeedButton6", QStringLiteral("Refresh"));
    SpeedButton3 = toolButton(el, "SpeedButton3", QStringLiteral("Sterge Stratul"));
    SpeedButton4 = toolButton(el, "SpeedButton4", QStringLiteral("Salveaza modificarile"));
    SpeedButton5 = toolButton(el, "SpeedButton5", QStringLiteral("Iesire"));
    SpeedButton7 = toolButton(el, "SpeedButton7", QStringLiteral("Tabel rezistente"),
                              QStringLiteral("Tabele de valori ale rezistentelor exterioare si interioare"));
    for (QToolButton *b : {SpeedButton6, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7}) {
        b->setMinimumWidth(150);
        bv->addWidget(b);
    }
    bv->addStretch();
    gl->addLayout(bv);
    ev->addLayout(gl);
    SpeedButton2 = toolButton(el, "SpeedButton2", QStringLiteral("Valideaza structura si revine la  baza de date"));
    ev->addWidget(SpeedButton2);
    root->addWidget(el, 1);

    connect(Panel2, &MaterialPanel::catalogueChanged, this, [this] { zp::guard(this, [this] { DBNavigator2Click(); }); });
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfpereteexterior::BitBtn2Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton3Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton4Click);
    zp::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton5Click);
    zp::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton6Click);
    zp::connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tmfpereteexterior::SpeedButton7Click);
    resize(980, 760);
}

QString Tmfpereteexterior::projectFolder() const
{
    const QString f = zp::core::ctx().projectFolder;
    if (f.isEmpty())
        throw std::runtime_error(kNoProject.toStdString());
    return f;
}

void Tmfpereteexterior::setElementName(const QString &name)
{
    const bool another = name != Label45->text();
    Label45->setText(name);
    if (another && m_shown)
        listLayers();
}

void Tmfpereteexterior::openForCooling(const QString &elementName, const QString &surfaceCoefficient,
                                       QObject *requester, CoolingWriteBack writeBack, QWidget *over)
{
    serve(over);
    auto &l = libraryHandover();
    l.layerCalcForCooling = 1;
    m_service = Service::Cooling;
    l.surfaceCoefficientText = surfaceCoefficient;
    m_coolingRequester = requester;
    m_coolingWriteBack = std::move(writeBack);
    setElementName(elementName);
    showModelessOver(over);
}

void Tmfpereteexterior::serve(QWidget *opener)
{
    QWidget *form = opener ? opener->window() : nullptr;
    if (m_service != Service::None && form != m_served)
        leaveService();
    m_served = form;
    m_service = libraryHandover().layerCalcFromRoomData == 1 ? Service::RoomData : Service::Element;
}

void Tmfpereteexterior::leaveService()
{
    auto &l = libraryHandover();
    if (m_service == Service::RoomData)
        l.layerCalcFromRoomData = 0;
    if (m_service == Service::Cooling)
        l.layerCalcForCooling = 0;
    m_coolingRequester = nullptr;
    m_coolingWriteBack = nullptr;
    cancelPickOf(PickKind::LayerCalculator, m_served);
    m_served = nullptr;
    m_service = Service::None;
}

void Tmfpereteexterior::openerClosed()
{
    leaveService();
    auto &l = libraryHandover();
    l.layerCalcFromRoomData = 0;
    l.layerCalcForCooling = 0;
}

void Tmfpereteexterior::letGoOfProject()
{
    openerClosed();
    zebdbgrid1->close();
    m_layers.reset();
    if (isVisible())
        close();
}

QString Tmfpereteexterior::unsavedLayersQuestion() const
{
    if (!isVisible() || !m_layers || !m_shown)
        return {};
    for (int i = 0; i < m_shownIds.size() && i < m_shown->rowCount() && i < m_shownBase.size(); ++i)
        for (int f = 0; f < m_shown->fieldCount(); ++f)
            if (m_shown->value(i, f) != m_shownBase.at(i).value(f))
                return QStringLiteral("Straturile elementului %1 au modificari nesalvate. Doriti sa renuntati la "
                                      "ele?")
                    .arg(Label45->text());
    return {};
}

void Tmfpereteexterior::openLayers()
{
    const zp::table::TablePtr layers = TableFile::openOrCreate(projectFolder(), kLayers);
    if (layers != m_layers || !m_shown) {
        if (m_layers)
            m_layers->removeRowsListener(m_layersListener);
        m_layers = layers;
        // The grid follows the layers however they change: re-read, merged by a save,
        // deleted by the wall library.
        QPointer<Tmfpereteexterior> self(this);
        m_layersListener = m_layers->addRowsListener([self] {
            if (self)
                self->showLayers(true);
        });
        m_shown = TableFile::openUnshared(m_layers->folder(), m_layers->name());
        m_shownIds.clear();
        m_shownBase.clear();
        listLayers();
    } else if (m_dropTyped || m_shownElement != Label45->text()) {
        listLayers();
    } else {
        showLayers(true); // the calculator's own activation keeps what was typed
    }
    m_dropTyped = false;
}

void Tmfpereteexterior::listLayers()
{
    showLayers(false);
    zebdbgrid1->setTable(m_shown,
                         {QStringLiteral("Material"), QStringLiteral("Densitate"), QStringLiteral("Conductivitate"),
                          QStringLiteral("Asimilare"), QStringLiteral("Grosime"), QStringLiteral("Rezistenta"),
                          QStringLiteral("Inertia"), QStringLiteral("amortizarea")},
                         {QStringLiteral("material"), QStringLiteral("densitate"), QStringLiteral("conductivitate"),
                          QStringLiteral("asimilare"), QStringLiteral("grosime"), QStringLiteral("rezistenta"),
                          QStringLiteral("inertia"), QStringLiteral("amortizarea")});
    zebdbgrid1->setColumnWidth(0, 220);
}

void Tmfpereteexterior::showLayers(bool keepTyped)
{
    if (!m_layers || !m_shown)
        return;
    // The cells typed since each layer was shown, by the layer's identity, each with the
    // value it was typed over.
    struct TypedCell {
        QString text;
        QString typedOver;
    };
    QHash<quint64, QHash<int, TypedCell>> typed;
    if (keepTyped)
        for (int i = 0; i < m_shownIds.size() && i < m_shown->rowCount(); ++i)
            for (int f = 0; f < m_shown->fieldCount(); ++f)
                if (const QString v = m_shown->value(i, f); v != m_shownBase.at(i).value(f))
                    typed[m_shownIds.at(i)].insert(f, {v, m_shownBase.at(i).value(f)});
    // The layers of an element are the rows of exactly its name.
    const QString name = Label45->text();
    QList<quint64> ids;
    QList<QStringList> stored;
    for (int r = 0; r < m_layers->rowCount(); ++r)
        if (m_layers->value(r, Nume) == name) {
            ids << m_layers->rowId(r);
            stored << m_layers->rowValues(r);
        }
    // A typed cell shows what was typed and keeps the value it was typed over as its base,
    // whatever the layers now hold, so that "Salveaza modificarile" sees a change another
    // program made to that cell meanwhile; once the layers hold the typed text it is typed
    // no more. Every other cell shows the layer as it is now.
    QList<QStringList> shown;
    QList<QStringList> base;
    for (int i = 0; i < ids.size(); ++i) {
        QStringList values = stored.at(i).mid(0, m_shown->fieldCount());
        QStringList over = stored.at(i);
        const auto cells = typed.value(ids.at(i));
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            if (it.key() < values.size() && values.at(it.key()) != it->text) {
                values[it.key()] = it->text;
                over[it.key()] = it->typedOver;
            }
        shown << values;
        base << over;
    }
    if (ids == m_shownIds && m_shown->rowCount() == ids.size()) {
        // The same layers: their cells take their values anew, and the grid stays as it is.
        for (int i = 0; i < ids.size(); ++i)
            for (int f = 0; f < shown.at(i).size(); ++f)
                if (m_shown->value(i, f) != shown.at(i).at(f))
                    m_shown->setValue(i, f, shown.at(i).at(f));
        zebdbgrid1->viewport()->update();
    } else {
        const quint64 current = currentLayerId();
        m_shownIds.clear(); // no layer is current while the rows are listed anew
        m_shown->deleteAll();
        for (const QStringList &values : std::as_const(shown))
            m_shown->appendRow(values);
        if (current && ids.contains(current))
            zebdbgrid1->goToTableRow(int(ids.indexOf(current)));
    }
    m_shownIds = ids;
    m_shownBase = base;
    m_shownElement = name;
}

quint64 Tmfpereteexterior::currentLayerId() const
{
    const int r = zebdbgrid1->table() == m_shown ? zebdbgrid1->currentRow() : -1;
    return r >= 0 && r < m_shownIds.size() ? m_shownIds.at(r) : 0;
}

void Tmfpereteexterior::showTotals()
{
    std::vector<StoredLayer> layers;
    if (m_shown)
        for (int r : zebdbgrid1->rows())
            layers.push_back({m_shown->value(r, Rezistenta), m_shown->value(r, Inertia), m_shown->value(r, Amortizarea)});
    const LayerTotals t = totalsOfLayers(layers);
    Label37->setText(layers.empty() ? QStringLiteral("0") : twoDecimals(t.resistance_m2K_W, 10));
    Label41->setText(layers.empty() ? QStringLiteral("0") : twoDecimals(t.inertiaD));
    Label47->setText(layers.empty() ? QStringLiteral("1") : twoDecimals(t.damping));
}

void Tmfpereteexterior::FormActivate()
{
    auto &l = libraryHandover();
    Label37->setText(QStringLiteral("0"));
    Label41->setText(QStringLiteral("0"));
    Label47->setText(QStringLiteral("1"));
    BitBtn2->setEnabled(true);
    if (l.layerCalcFromRoomData == 1)
        Label45->setText(l.roomDataValue);
    Panel2->refillFamilies();
    openLayers();
    showTotals();
    setWindowTitle(QStringLiteral("Rezistenta rerovia"));
}

void Tmfpereteexterior::DBNavigator2Click()
{
    setWindowTitle(QStringLiteral("Rezistenta rerovia"));
}

void Tmfpereteexterior::BitBtn2Click()
{
    auto &l = libraryHandover();
    if (!m_layers)
        openLayers();
    QString problem;
    const auto material = Panel2->currentMaterial(problem);
    if (!material) {
        Dialogs::info(this, problem);
        return;
    }
    const double lambda = material->conductivity;
    const double s = material->assimilation;
    const bool cooling = l.layerCalcForCooling == 1;
    if (cooling && s <= 0) {
        Dialogs::info(this, QStringLiteral("Coeficientul de asimilare al materialului trebuie sa fie mai mare decat 0"));
        return;
    }
    const auto d = Panel2->thickness(problem);
    if (!d) {
        Dialogs::info(this, problem);
        return;
    }
    // The material's density goes into the layer row: a negative one is refused, naming its box.
    if (!Panel2->DBEdit3->text().trimmed().isEmpty())
        zp::boxSize(Panel2->DBEdit3);
    const double r = layerResistance(*d, lambda);
    const double inertia = s * r;
    QString damping;
    if (cooling)
        damping = twoDecimals(layerDamping(inertia, s, text::parseFloat(l.surfaceCoefficientText)));

    QStringList row(m_layers->fieldCount());
    row[Nume] = Label45->text();
    row[Numar] = QString::number(zebdbgrid1->count() + 1);
    const TableFile &cat = *DBGrid2->table();
    row[Material] = cat.value(material->row, 1);
    row[Densitate] = cat.value(material->row, 2);
    row[Conductivitate] = cat.value(material->row, 3);
    row[Asimilare] = cat.value(material->row, 4);
    row[Grosime] = Edit2->text();
    row[Rezistenta] = twoDecimals(r);
    row[Inertia] = twoDecimals(inertia);
    row[Amortizarea] = damping; // empty outside cooling mode
    // A text the table cannot hold is refused before the layers change: every layer kept
    // over an earlier refusal stays.
    for (int f = 0; f < row.size(); ++f)
        if (const QString bad = zp::table::unstorableCharacter(row.at(f)); !bad.isEmpty())
            throw zp::table::UnstorableText(m_layers->name(), m_layers->fieldName(f), row.at(f), bad);
    // The layer alone is stored, with the layers kept over an earlier refusal; the cells
    // typed into the grid stay as typed. Refused, the layer leaves again, so pressing the
    // button again adds it once.
    const quint64 id = m_layers->rowId(m_layers->appendRow(row));
    try {
        m_layers->saveTyped();
    } catch (...) {
        if (const int r = m_layers->rowOfId(id); r >= 0)
            m_layers->deleteRow(r);
        throw;
    }
    zebdbgrid1->goToTableRow(int(m_shownIds.indexOf(id)));
    showTotals();
}

void Tmfpereteexterior::SpeedButton3Click()
{
    const int r = m_layers ? m_layers->rowOfId(currentLayerId()) : -1;
    if (r < 0)
        return;
    // Refused (another program holds the project folder, the disk is full), the
    // layers stay as they were, the cells typed with them.
    m_layers->deleteRowTyped(r);
    showTotals();
}

void Tmfpereteexterior::SpeedButton4Click()
{
    if (!m_layers || !m_shown)
        return;
    // Edited cells are stored only when every number of the element still reads as one.
    for (int r : zebdbgrid1->rows())
        for (int f : {Densitate, Conductivitate, Asimilare, Grosime, Rezistenta, Inertia}) {
            const QString v = m_shown->value(r, f);
            if (!v.trimmed().isEmpty() && !isNumber(v)) {
                Dialogs::info(this, QStringLiteral("Valoarea '%1' din coloana %2 nu este un numar")
                                        .arg(v, m_shown->fieldName(f).toLower()));
                return;
            }
        }
    // What other programs stored meanwhile comes in first, as an opening reads it (this
    // program's unsaved layers kept): the typed cells go onto the layers as they now are.
    if (m_layers->inItsFolder()) {
        try {
            TableFile::open(m_layers->folder(), m_layers->name());
        } catch (...) {
            // Read or not, the save says what keeps it from storing.
        }
    }
    refuseCellsChangedElsewhere();
    // The cells typed go into the layers and are stored with them. Refused as busy (or for
    // a full disk), they stay in the layers for the next save; otherwise they stay typed.
    for (int i = 0; i < m_shownIds.size() && i < m_shown->rowCount(); ++i)
        if (const int r = m_layers->rowOfId(m_shownIds.at(i)); r >= 0)
            for (int f = 0; f < m_shown->fieldCount(); ++f)
                if (const QString v = m_shown->value(i, f); v != m_shownBase.at(i).value(f))
                    m_layers->setValue(r, f, v);
    m_layers->saveTyped();
    showTotals();
    setWindowTitle(QStringLiteral("Rezistenta rerovia"));
}

void Tmfpereteexterior::refuseCellsChangedElsewhere()
{
    // A typed cell whose layer another program changed in that field since the cell was
    // typed over would undo that change: nothing is stored, the message names the field
    // and the layer, and the cell stays typed, now over the value the other program
    // stored, so that saving again stores the text typed.
    QStringList refused;
    for (int i = 0; i < m_shownIds.size() && i < m_shown->rowCount(); ++i) {
        const int r = m_layers->rowOfId(m_shownIds.at(i));
        if (r < 0)
            continue;
        QStringList fields;
        for (int f = 0; f < m_shown->fieldCount(); ++f) {
            const QString typedOver = m_shownBase.at(i).value(f);
            const QString text = m_shown->value(i, f);
            const QString now = m_layers->value(r, f);
            if (text == typedOver || now == typedOver)
                continue;
            if (now != text)
                fields << m_layers->fieldName(f);
            m_shownBase[i][f] = now;
        }
        if (!fields.isEmpty())
            refused << QStringLiteral("%1 %2 al stratului %3")
                           .arg(fields.size() == 1 ? QStringLiteral("campul") : QStringLiteral("campurile"),
                                fields.join(QStringLiteral(", ")), m_layers->value(r, Numar));
    }
    if (refused.isEmpty())
        return;
    throw zp::table::TableError(
        m_layers->name(), zp::table::ErrorReason::Conflict,
        QStringLiteral("alt program a modificat intre timp %1 al elementului \"%2\"; modificarea nu a fost salvata")
            .arg(refused.join(QStringLiteral(", ")), Label45->text()));
}

void Tmfpereteexterior::FormClose()
{
    // An editor still open is left without storing its text.
    if (QWidget *editor = zebdbgrid1->indexWidget(zebdbgrid1->currentIndex())) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    }
    m_dropTyped = true;
    showLayers(false);
}

void Tmfpereteexterior::SpeedButton6Click()
{
    zebdbgrid1->refresh();
    showTotals();
}

void Tmfpereteexterior::closeWithResults(bool validate)
{
    auto &l = libraryHandover();
    const double rsi = text::parseFloat(ComboBox1->currentText());
    const double rse = text::parseFloat(ComboBox2->currentText());
    const double sum = text::parseFloat(Label37->text());
    l.layerCalcResistance = totalResistance(rsi, sum, rse);
    l.layerCalcInertia = text::parseFloat(Label41->text());
    l.layerCalcLayerCount = zebdbgrid1->count();
    l.layerCalcInnerResistance = rsi;
    l.layerCalcOuterResistance = rse;
    if (l.layerCalcForCooling == 1) {
        const QString r = twoDecimals(sum);
        const QString n = twoDecimals(text::parseFloat(Label47->text()));
        l.layerCalcForCooling = 0;
        auto writeBack = std::move(m_coolingWriteBack);
        m_coolingWriteBack = nullptr;
        if (m_coolingRequester && writeBack)
            writeBack(r, n);
        m_coolingRequester = nullptr;
    }
    ElementPick pick;
    pick.typeName = Label45->text();
    pick.resistance_m2K_W = l.layerCalcResistance;
    pick.inertiaD = l.layerCalcInertia;
    close();
    deliverPick(PickKind::LayerCalculator, pick);
    if (validate)
        l.layerCalcFromRoomData = 0;
}

void Tmfpereteexterior::SpeedButton7Click()
{
    formtabelrezist()->showModelessOver(this);
}

void Tmfpereteexterior::SpeedButton2Click() { closeWithResults(true); }

void Tmfpereteexterior::SpeedButton5Click() { closeWithResults(false); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfpereteexterior() {
    zp::core::registerOpener(QStringLiteral("mfpereteexterior"), [](const zp::core::OpenRequest &rq) {
        mfpereteexterior()->serve(rq.owner);
        showOver(mfpereteexterior(), rq);
    });
    zp::core::registerProjectStart(QStringLiteral("mfpereteexterior"), [] {
        if (Tmfpereteexterior *f = zp::existingForm<Tmfpereteexterior>())
            f->letGoOfProject();
    });
    // Layer cells typed and not saved are asked about before another project starts and
    // before the program ends.
    zp::core::registerUnsavedWork(QStringLiteral("mfpereteexterior"), [] {
        const Tmfpereteexterior *f = zp::existingForm<Tmfpereteexterior>();
        return f ? f->unsavedLayersQuestion() : QString();
    });
}
