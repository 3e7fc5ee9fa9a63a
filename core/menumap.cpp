/*
 * Builds, once, the table of every menu, menu entry, check item, CAD tool and quick-access button,
 * each a MenuItem that names its parent by name and says what choosing it does: open a target form
 * with a show mode and a Context preset, run an action, or, for a button, borrow its twin entry.
 * Builder appends items in call order, and each menu is added before the entries under it. menuMap
 * holds the table for the program's life, indexByName maps names to positions for findMenuItem,
 * and effectiveItem, needsClient, logTextFor and applyPreset read one item for the caller that
 * carries it out.
 */
#include "core/menumap.h"

#include <QHash>

namespace zp::core {

namespace {

// Prefix of the room element entries' log text; the kind follows, as in "  Elemente constructive -
// Tavan".
const QString kElementsLog = QStringLiteral("  Elemente constructive - ");
// The two texts differ in one word: both menu entries carry the first, and only SpeedButton24
// replaces it with the second through effectiveItem, so SpeedButton23 shows its twin's menu text.
const QString kHotWaterMissingMenu = QStringLiteral("Nu ati calculat adaosuile de compensare pentru camere");
const QString kHotWaterMissingButton = QStringLiteral("Nu ati calculat adaosurile de compensare pentru camere");

// The order of add calls is the order of the finished table.
struct Builder {
    std::vector<MenuItem> items;

    MenuItem &add(ItemKind kind, const char *name, const char *parent, const QString &text) {
        MenuItem m;
        m.kind = kind;
        // Names, parents and targets are read as Latin-1; display texts and hints as UTF-8.
        m.name = QString::fromLatin1(name);
        m.parent = QString::fromLatin1(parent);
        m.text = text;
        items.push_back(m);
        // The returned reference points into the vector and holds only until the next add, which
        // may reallocate; every caller sets its fields before adding another item.
        return items.back();
    }
    MenuItem &menu(const char *name, const char *parent, const char *text) {
        return add(ItemKind::Menu, name, parent, QString::fromUtf8(text));
    }
    // An entry that opens a form.
    MenuItem &open(const char *name, const char *parent, const char *text, const char *target,
                   Show show = Show::Modeless, Preset preset = Preset::None) {
        // With no show or preset given, the form opens modeless with no Context preset.
        MenuItem &m = add(ItemKind::Entry, name, parent, QString::fromUtf8(text));
        m.action = Action::Open;
        m.target = QString::fromLatin1(target);
        m.show = show;
        m.preset = preset;
        return m;
    }
    // The kind stays Entry unless a Check or Tool is passed; a program target, where needed, is
    // set on the returned item.
    MenuItem &act(const char *name, const char *parent, const char *text, Action action,
                  ItemKind kind = ItemKind::Entry) {
        MenuItem &m = add(kind, name, parent, QString::fromUtf8(text));
        m.action = action;
        return m;
    }
    // A button has no parent or text of its own: effectiveItem fills in the rest from the item
    // named by twin.
    MenuItem &button(const char *name, const char *hint, const char *twin) {
        MenuItem &m = add(ItemKind::Button, name, "", QString());
        m.hint = QString::fromUtf8(hint);
        m.twin = QString::fromLatin1(twin);
        return m;
    }
};

// Names are the lookup keys and must stay unique, since indexByName keeps only the last position
// of a repeated name.
std::vector<MenuItem> buildMap() {
    Builder b;
    using S = Show;

    // ---- Fisier
    b.menu("Fisier1", "", "Fisier");
    // ViewTracking only sets viewTrackingOff in applyPreset.
    b.open("Proiecte1", "Fisier1", "Proiecte", "mfinitializare", S::Modeless, Preset::ViewTracking);
    b.open("GestiuneProiecte1", "Fisier1", "Gestiune Proiecte", "mfgestiune", S::Modeless, Preset::ViewTracking);
    b.open("Initializareacces1", "Fisier1", "Initializare acces", "mfacces");
    {
        // Unlike the next two program entries, this one carries a text for when its program is
        // missing.
        MenuItem &m = b.act("Comunicator1", "Fisier1", "Comunicator", Action::StartProgram);
        m.target = "arhivator.exe";
        m.missingProgramText = "Programul de comunicare nu este instalat pe acest calculator.";
    }
    b.act("GestiunePeriodica1", "Fisier1", "Gestiune Periodica", Action::StartProgram).target = "zadurore.diz";
    b.act("ServiciiOnline1", "Fisier1", "Servicii Online", Action::StartProgram).target = "Korvalent.exe";
    b.menu("Formulardeproiectare1", "Fisier1", "Formular de proiectare");
    b.open("Dategeneraledesprecon1", "Formulardeproiectare1", "Date generale despre constructie", "formular", S::Modal);
    b.menu("Elementedeconstructie1", "Formulardeproiectare1", "Elemente de constructie");
    b.open("Peretiexteriori2", "Elementedeconstructie1", "Pereti exteriori", "raportformular2", S::Modal);
    b.open("Peretiinteriori2", "Elementedeconstructie1", "Pereti interiori", "peretiinteriori", S::Modal);
    b.open("FerestreUsiLuminatoare1", "Elementedeconstructie1", "Ferestre, Usi, Luminatoare", "raportrestul", S::Modal);
    b.open("Pardoseli2", "Elementedeconstructie1", "Pardoseli", "raportpardoseli", S::Modal);
    b.open("Tavane2", "Elementedeconstructie1", "Tavane", "raportavan", S::Modal);
    b.open("Constructiacamerei1", "Formulardeproiectare1", "Constructia camerei", "raportformularcamere", S::Modal);
    b.act("Iesire1", "Fisier1", "Iesire", Action::Exit);

    // ---- Termo → Academic
    b.menu("Termo1", "", "Termo");
    b.menu("Academic1", "Termo1", "Academic");
    b.menu("Pozitionare1", "Academic1", "Pozitionare");
    b.open("Zoneclimaterice1", "Pozitionare1", "Zone climaterice", "mfclima", S::Modeless, Preset::ZoneClima).log =
        "Zonele Climaterice";
    b.open("Zoneeoliene1", "Pozitionare1", "Zone eoliene", "mfeoliana", S::Modeless, Preset::ZoneVant).log =
        "Zonele Eoliene";
    {
        // The only item with hide names; it is also one of the fresh entries.
        MenuItem &m = b.open("Dategeneraledeinitializare1", "Academic1", "Date generale de initializare",
                             "mfprincipal", S::Modal, Preset::InitialData);
        m.fresh = true;
        m.log = "Datele generale de initializare";
        m.hide = {"GroupBox5", "GroupBox6"};
    }
    b.menu("Bazadedate1", "Academic1", "Baza de date a elementelor constructive");
    struct Lib {
        const char *name, *text, *target;
        Preset preset;
    };
    const Lib libs[] = {{"Pereti1", "Pereti", "mfperetiexteriori", Preset::WallLibrary},
                        {"Ferestre1", "Ferestre", "mfferestre", Preset::ViewTracking},
                        {"Tavane1", "Tavane", "mftavane", Preset::CeilingLibrary},
                        {"Usi1", "Usi", "mfusi", Preset::ViewTracking},
                        {"Luminatoare1", "Luminatoare", "mfluminator", Preset::ViewTracking},
                        {"Pardoseli1", "Pardoseli", "mfpardoseli", Preset::FloorLibrary}};
    // Each library entry's log is the common prefix plus its menu text, as in "Bazele de date a
    // elementelor constructive - Pereti".
    for (const Lib &l : libs)
        b.open(l.name, "Bazadedate1", l.text, l.target, S::Modal, l.preset).log =
            QStringLiteral("Bazele de date a elementelor constructive - ") + QString::fromLatin1(l.text);
    b.open("Preluaredinaltebaze1", "Bazadedate1", "Preluare din alte baze de date", "mfpreluaredate", S::Modal,
           Preset::ViewTracking);

    b.menu("ElementeConstructive1", "Academic1", "Elemente Constructive in camera");
    struct Elem {
        const char *name, *text, *kind, *logKind;
    };
    // The order matters: SpeedButton11 to SpeedButton20 take their twins from this array by index,
    // paired with elemHints in the same order.
    const Elem elems[] = {{"PereteExterior1", "Perete Exterior", "Perete Exterior", "Perete exterior"},
                          {"PereteInterior1", "Perete Interior", "Perete Interior", nullptr},
                          {"FereastraExterioara1", "Fereastra Exterioara", "Fereastra Exterioara", nullptr},
                          {"FereastraInterioara1", "Fereastra Interioara", "Fereastra Interioara", nullptr},
                          {"Usaexterioara1", "Usa exterioara", "Usa Exterioara", nullptr},
                          {"UsaInterioara1", "Usa Interioara", "Usa Interioara", nullptr},
                          {"Tavan1", "Tavan", "Tavan", nullptr},
                          {"Luminator1", "Luminator", "Luminator", nullptr},
                          {"Pardoseala1", "Pardoseala", "Pardoseala", nullptr},
                          {"BoiandruciStalpi1", "Boiandruci,Stalpi", "Stalp", nullptr}};
    for (const Elem &e : elems) {
        // kind becomes kindValue, which applyPreset copies into the Context and tests to raise a
        // pending pick flag; logKind replaces the menu text in the log only for the exterior wall.
        MenuItem &m = b.open(e.name, "ElementeConstructive1", e.text, "mfprincipal", S::Modal, Preset::RoomElement);
        m.fresh = true;
        m.kindValue = QString::fromLatin1(e.kind);
        m.log = kElementsLog + QString::fromLatin1(e.logKind ? e.logKind : e.text);
        m.logRoom = true;
    }
    {
        // logRoom makes logTextFor put the room name in front of this log.
        MenuItem &m = b.open("DateleCamerelor1", "Academic1", "Datele Camerelor", "mfdate", S::Modeless, Preset::RoomData);
        m.log = "  Datele camerei ";
        m.logRoom = true;
    }
    {
        MenuItem &m = b.open("AdaosurideCompensare1", "Academic1", "Adaosuri de Compensare", "mfadaoscompensare",
                             S::Modeless, Preset::Compensation);
        m.log = "  Adaosurile de compensare ";
        m.logRoom = true;
    }
    b.menu("ApaCaldaMenajera1", "Academic1", "Apa Calda Menajera");
    {
        MenuItem &m = b.open("Infunctiedenumaruldepersoane1", "ApaCaldaMenajera1", "In functie de numarul de persoane",
                             "mfacmpersoane", S::Modeless, Preset::HotWaterPersons);
        m.log = " Apa calda menajera in functie de numarul de persoane ";
        m.missingAdditionsText = kHotWaterMissingMenu;
    }
    {
        MenuItem &m = b.open("Infunctiededebit1", "ApaCaldaMenajera1", "In functie de debitul si echivalentii receptorilor",
                             "mfconsum", S::Modeless, Preset::HotWaterFlow);
        m.log = " Apa calda menajera in functie de debitul si echivalentii receptorilor ";
        m.missingAdditionsText = kHotWaterMissingMenu;
    }
    b.open("Multiplicarecalculcamere1", "Academic1", "Multiplicare calcul camere", "mfmultiplicare", S::Modeless,
           Preset::Multiplication);

    // ---- Termo, the rest
    b.menu("DimensionareRapida1", "Termo1", "Dimensionare Rapida ");
    // The client flag makes needsClient true for the entry.
    b.open("Locuinteindividuale1", "DimensionareRapida1", "Locuinte individuale", "mfrapid", S::Modeless,
           Preset::QuickDwellings).client = true;
    b.open("Asociatiideproprietari1", "DimensionareRapida1", "Asociatii de proprietari", "mfrapid", S::Modeless,
           Preset::QuickAssociations).client = true;
    b.menu("DimensionareaRetelei1", "Termo1", "Dimensionarea Retelei");
    // Every network entry shares the Heating preset, the client flag and a log line.
    auto heating = [&](const char *name, const char *parent, const char *text, const char *target, Show show,
                       const char *log) {
        MenuItem &m = b.open(name, parent, text, target, show, Preset::Heating);
        m.client = true;
        m.log = QString::fromLatin1(log);
    };
    heating("Corpurideincalzire1", "DimensionareaRetelei1", "Corpuri de incalzire in camere", "mfproiectare",
            S::Modeless, " Dimensionarea retelei - calorifere in camere");
    b.menu("Dimensionarearetelei2", "DimensionareaRetelei1", "Dimensionarea retelei");
    heating("Arboricola1", "Dimensionarearetelei2", "Arboricola", "mfteavaamanuntit", S::Modal,
            " Dimensionarea retelei - Reteaua arboricola");
    heating("Inelara1", "Dimensionarearetelei2", "Inelara", "mfconducteinel", S::Modal,
            " Dimensionarea retelei - reteaua inelara");
    heating("DimensionareRapida2", "Dimensionarearetelei2", "Dimensionare Rapida", "mfteavarapid", S::Modal,
            " Dimensionarea retelei - dimensionarea rapida");
    heating("CameraCentralei1", "DimensionareaRetelei1", "Camera Centralei", "mfalegerecazan", S::Modal,
            " Dimensionarea retelei - Camera Centralei");
    heating("RaportFinalDeviz1", "DimensionareaRetelei1", "Raport Final, Deviz", "mfnecesar", S::Modeless,
            " Dimensionarea retelei - Rapoarte finale , devize de materiale");
    b.open("Transformari1", "Termo1", "Transformari", "mftransformari", S::Modal, Preset::ViewTracking);
    b.act("PardoseliRevurov1", "Termo1", "Pardoseli Revurov", Action::FloorHeating).client = true;
    b.open("RadiatieInfrarosie1", "Termo1", "Radiatie Infrarosie  si  Aer cald insuflat", "mfradaer", S::Modeless,
           Preset::Radiant).client = true;
    b.open("Repartizarea1", "Termo1", "Repartizarea consumurilor individuale de energie rerovia",
           "mfcoeficientdecorectie", S::Modeless);

    // ---- Sanitare
    b.menu("Sanitare1", "", "Sanitare");
    b.menu("Alimentarecuapa1", "Sanitare1", "Instalatii de alimentare cu apa");
    b.menu("Conducteapamenajera1", "Alimentarecuapa1", "Calculul conductelor pentru apa menajera");
    b.open("Tronsoanefinale1", "Conducteapamenajera1", "Dimensionarea tronsonelor finale", "mfaparecemenajera")
        .client = true;
    b.open("Tronsoaneintermediare1", "Conducteapamenajera1", "Dimensionarea tronsoanelor intermediare",
           "mftronsoanereceinterm").client = true;
    b.open("Pompare1", "Alimentarecuapa1", "Calculul instalatiei de pompare", "mfcalcululpompei").client = true;
    b.open("Rezervordeinaltime1", "Alimentarecuapa1", "Calculul instalatiei de rezervor de inaltime",
           "mfrezervordeinaltime").client = true;
    b.open("Hidrofor1", "Alimentarecuapa1", "Calculul instalatiei de hidrofor", "mfhidrofor").client = true;
    // Same target and preset as RaportFinalDeviz1, but with no log line.
    b.open("Necesarfinal1", "Alimentarecuapa1", "Necesar final de materiale", "mfnecesar", S::Modeless,
           Preset::Heating).client = true;
    b.open("Canalizare1", "Sanitare1", "Instalatii de canalizare pentru ape uzate menajere", "mfcanalizaremenajera")
        .client = true;

    // ---- Climatizare
    b.menu("Climatizare1", "", "Climatizare");
    {
        MenuItem &m = b.open("Aportdecaldura1", "Climatizare1",
                             "Calculul aportului si degajarilor de caldura de la surse exterioare si interioare",
                             "mfaporturidecaldura");
        m.client = true;
        m.fresh = true;
    }

    // ---- Baze de date
    b.menu("Bazededate1", "", "Baze de date");
    b.open("Constructiabazeidedate1", "Bazededate1", "Constructia bazei de date", "mfdatemateriale", S::Modeless,
           Preset::ViewTracking);
    b.open("Ofertadirecta1", "Bazededate1", "Oferta directa fara proiectare", "mfofertadirectafaraproiectare")
        .client = true;

    // ---- Imagine (the plan editor's commands are opened through their targets too)
    b.menu("Imagine1", "", "Imagine");
    struct Cmd {
        const char *name, *text, *target;
    };
    const Cmd cmds[] = {{"Refresh1", "Refresh", "plan.refresh"},
                        {"Nou1", "Nou", "plan.new"},
                        {"Incarca1", "Incarca", "plan.load"},
                        {"Salveaza1", "Salveaza", "plan.save"},
                        {"Merge1", "Merge", "plan.merge"},
                        {"ImportDXF1", "Import DXF", "plan.importDxf"},
                        {"ExportDXF1", "Export DXF", "plan.exportDxf"},
                        {"Imprima1", "Imprima", "plan.print"},
                        {"Copiazainclipboard1", "Copiaza in clipboard", "plan.copy"},
                        {"Capturadeimagine1", "Captura de imagine", "plan.capture"}};
    // The plan editor's commands use the ordinary Open action with "plan." targets.
    for (const Cmd &c : cmds)
        b.open(c.name, "Imagine1", c.text, c.target);
    {
        MenuItem &m = b.open("ImageCenter1", "Imagine1", "Image Center", "mfdesenare", S::Modeless, Preset::ImageCentre);
        m.client = true;
        m.fresh = true;
    }
    b.menu("Vizualizari1", "Imagine1", "Vizualizari");
    // Of the four bar checks, all but the quick-access bar start ticked, and only that one needs a
    // client.
    b.act("Baradeaccesrapid1", "Vizualizari1", "Bara de acces rapid", Action::QuickBar, ItemKind::Check).client = true;
    b.act("BaradecomenziCAD1", "Vizualizari1", "Bara de comenzi CAD", Action::CadBar, ItemKind::Check)
        .checkedAtStart = true;
    b.act("Baradeliste1", "Vizualizari1", "Bara de liste", Action::ListBar, ItemKind::Check).checkedAtStart = true;
    b.act("Baradestare1", "Vizualizari1", "Bara de stare", Action::StatusBar, ItemKind::Check).checkedAtStart = true;

    // ---- Aliniaza textul, Straturi, Ajutor
    b.menu("Aliniazatextul1", "", "Aliniaza textul");
    // Radio items of one group: each entry ticks itself and clears the other two.
    for (const Cmd &c : {Cmd{"Stanga1", "Stanga", "plan.alignLeft"}, Cmd{"Central1", "Central", "plan.alignCentre"},
                         Cmd{"Dreapta1", "Dreapta", "plan.alignRight"}}) {
        MenuItem &m = b.open(c.name, "Aliniazatextul1", c.text, c.target);
        m.kind = ItemKind::Check;
        // Only Stanga1 starts ticked.
        m.checkedAtStart = QLatin1String(c.name) == QLatin1String("Stanga1");
    }
    // A top-level entry that opens a form directly, with no menu of its own.
    b.open("Straturi1", "", "Straturi", "plan.layers", S::Modal);
    b.menu("Ajutor1", "", "Ajutor");
    {
        MenuItem &m = b.act("Exemplu1", "Ajutor1", "Exemplu", Action::StartProgram);
        m.target = "slideshow/prezentare.exe";
        m.missingProgramText = "Exemplul nu este instalat pe acest calculator.";
    }
    b.open("Despre1", "Ajutor1", "Despre", "mfdespre").fresh = true;
    {
        MenuItem &m = b.open("Fluxuldeproiectare1", "Ajutor1", "Fluxul de proiectare", "mffluxdeproiectare",
                             S::Modeless, Preset::DesignFlow);
        m.client = true;
    }

    // ---- Popup menu of the plan view
    b.menu(kPopupMenu, "", "");
    // Items parented to kPopupMenu make up the plan view's popup menu; the menu itself has no
    // text.
    const Cmd view[] = {{"Accept1", "OK", "plan.accept"},
                        {"Cancel1", "Anuleaza", "plan.cancel"},
                        {"Zoomarea1", "Arie de zoom", "plan.zoomArea"},
                        {"Zoomin1", "Apropiere", "plan.zoomIn"},
                        {"Zoomout1", "Departare", "plan.zoomOut"},
                        {"Zoomall1", "Vedere intreaga", "plan.zoomAll"},
                        {"Panning1", "Mutare", "plan.pan"},
                        {"Setpoint1", "Aseaza un punct", "plan.setPoint"}};
    for (const Cmd &c : view)
        b.open(c.name, kPopupMenu, c.text, c.target);
    b.act("Showgrid1", kPopupMenu, "Vizualizeaza reteaua de grid", Action::ViewOption, ItemKind::Check);
    b.act("Keepaspect1", kPopupMenu, "Mentine aspectul", Action::ViewOption, ItemKind::Check).checkedAtStart = true;
    b.act("Usesnap1", kPopupMenu, "Foloseste snap", Action::ViewOption, ItemKind::Check);
    b.act("Useorto1", kPopupMenu, "Foloseste unghiuri drepte", Action::ViewOption, ItemKind::Check);
    b.act("Useareatoselectobjects1", kPopupMenu, "Foloseste aria pentru selectionarea obiectelor", Action::None,
          ItemKind::Check);
    b.act("Afiseazapunctedecontrol1", kPopupMenu, "Afiseaza puncte de control", Action::ViewOption, ItemKind::Check);
    b.open("Grid1", kPopupMenu, "Grid", "plan.grid");
    b.open("Culoaredefundal1", kPopupMenu, "Culoare de fundal", "plan.backgroundColour");
    b.menu("Imaginedefundal1", kPopupMenu, "Imagine de fundal");
    b.open("Incarcaimagineadefundal1", "Imaginedefundal1", "Incarca imaginea de fundal", "plan.pictureLoad");
    b.open("Stergeimagineadefundal1", "Imaginedefundal1", "Sterge imaginea de fundal", "plan.pictureHide");
    b.menu("Extindeimagineadefundal1", kPopupMenu, "Extinde imaginea de fundal");
    b.open("Activat1", "Extindeimagineadefundal1", "Activat", "plan.pictureStretch");
    b.open("Dezactivat1", "Extindeimagineadefundal1", "Dezactivat", "plan.pictureOwnSize");
    b.menu("Transparenta1", kPopupMenu, "Transparenta");
    b.open("Inchisa1", "Transparenta1", "Inchisa", "plan.opaque");
    b.open("Deschisa1", "Transparenta1", "Deschisa", "plan.transparent");
    b.open("Incadreazaimagineadefundal1", kPopupMenu, "Incadreaza imaginea de fundal", "plan.pictureFrame");
    b.menu("Afisareliniidecursor1", kPopupMenu, "Afisare linii de cursor");
    b.open("Activata1", "Afisareliniidecursor1", "Activata", "plan.crossOn");
    b.open("Dezactivata1", "Afisareliniidecursor1", "Dezactivata", "plan.crossOff");
    b.open("Refresh2", kPopupMenu, "Refresh", "plan.refresh");
    b.menu("Schemaizometrica1", kPopupMenu, "Schema izometrica");
    b.open("Pentrudesenare1", "Schemaizometrica1", "Pentru desenare", "plan.segments");
    b.open("Listadeapartenenta1", "Schemaizometrica1", "Lista de apartenenta", "mfapartenente").client = true;
    b.open("Schitaautomata1", "Schemaizometrica1", "Schita automata", "mfschitaizometrica").client = true;
    b.open("Valideazareteauadepardoseala1", kPopupMenu, "Valideaza reteaua de pardoseala", "plan.validateLoops");
    b.act("RefreshadresadeCD1", kPopupMenu, "Refresh adresa de CD", Action::ClearCdAddress);

    // ---- CAD tool bar buttons of this map
    b.act("Masoaralungimile1", "", "Masoara lungimile", Action::Measure, ItemKind::Tool);
    // Tool items have no parent; this one also carries the UnitDefine preset, the one that turns
    // view tracking back on.
    b.act("Unitateademasura1", "", "Unitatea de masura", Action::UnitDefine, ItemKind::Tool).preset =
        Preset::UnitDefine;

    // ---- Quick-access bar
    b.button("SpeedButton1", "Alegerea zonei climaterice", "Zoneclimaterice1").show = S::Modal;
    // A button's show replaces its twin's only when it is not Modeless: like SpeedButton1, this
    // opens a zone picker modally while the menu entry opens it modeless.
    b.button("SpeedButton2", "Alegerea zonei eoliene", "Zoneeoliene1").show = S::Modal;
    b.button("SpeedButton3", "Date generale de initializare", "Dategeneraledeinitializare1");
    b.button("SpeedButton4", "Baza de date a peretilor", "Pereti1");
    b.button("SpeedButton5", "Baza de date a ferestrelor", "Ferestre1");
    b.button("SpeedButton6", "Baza de date a tavanelor", "Tavane1");
    b.button("SpeedButton7", "Baza de date a usilor", "Usi1");
    b.button("SpeedButton8", "Baza de date a  luminatoarelor", "Luminatoare1");
    b.button("SpeedButton9", "Baza de date a  pardoselilor", "Pardoseli1");
    b.button("SpeedButton10", "Baza de date preluate de la alte proiecte", "Preluaredinaltebaze1");
    const char *elemHints[] = {"Constructia camerei - Pereti Exteriori",   "Constructia camerei -  Pereti Interiori",
                               "Constructia camerei -  Fereastra Exterioara", "Constructia camerei -  Fereastra Interioara",
                               "Constructia camerei -  Usa  exterioara",  "Constructia camerei -  Usa interioara",
                               "Constructia camerei -  Tavan",            "Constructia camerei -  Luminator",
                               "Constructia camerei -  Pardoseli",        "Constructia camerei -  Boiandruci, Stalpi"};
    for (int i = 0; i < 10; ++i) {
        // i = 0 gives SpeedButton11 with twin PereteExterior1 and the exterior wall hint; add
        // copies the name into a QString before the temporary array goes away.
        const QByteArray name = "SpeedButton" + QByteArray::number(11 + i);
        b.button(name.constData(), elemHints[i], elems[i].name);
    }
    b.button("SpeedButton21", "Datele Camerei", "DateleCamerelor1").show = S::Modal;
    b.button("SpeedButton22", "Adaosurile de compensare", "AdaosurideCompensare1");
    b.button("SpeedButton23", "Apa cald menajera in functie de numarul de persoane", "Infunctiedenumaruldepersoane1");
    // Keeps its own missing-additions text over the one its twin carries.
    b.button("SpeedButton24", "Apa calda menajera in functie de debitul si echivalentii receptorilor",
             "Infunctiededebit1")
        .missingAdditionsText = kHotWaterMissingButton;
    b.button("SpeedButton25", "Multiplicare calcul camere", "Multiplicarecalculcamere1");
    b.button("SpeedButton26", "Corpuri de incalzire in camere", "Corpurideincalzire1");
    b.button("SpeedButton27", "Dimensionarea retelelor arboricole", "Arboricola1");
    b.button("SpeedButton28", "Dimensionarea retelelor inelare", "Inelara1");
    b.button("SpeedButton29", "Dimensionare rapide", "DimensionareRapida2");
    b.button("SpeedButton30", "Camera Centralei", "CameraCentralei1");
    b.button("SpeedButton31", "Raport final de materiale", "RaportFinalDeviz1");
    return b.items;
}

// Built on the first call from menuMap, whose static vector never changes, so the stored positions
// stay valid.
const QHash<QString, int> &indexByName() {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto &map = menuMap();
        for (int i = 0; i < int(map.size()); ++i)
            h.insert(map[i].name, i);
        return h;
    }();
    return index;
}

} // namespace

// Built on the first call and returned by reference; pointers into it, such as those findMenuItem
// returns, stay valid for the program's life.
const std::vector<MenuItem> &menuMap() {
    static const std::vector<MenuItem> map = buildMap();
    return map;
}

const MenuItem *findMenuItem(const QString &name) {
    // An unknown or empty name gives -1 and so nullptr.
    const int i = indexByName().value(name, -1);
    return i < 0 ? nullptr : &menuMap()[i];
}

// Returns non-buttons unchanged, and a button unchanged when its twin is not found. Otherwise the
// result is a copy of the twin (action, target, preset, log, client flag and the rest) with the
// button's own name, kind, hint and twin, and with the button's show and missing-additions text
// only where the button sets them. For SpeedButton24 that is Infunctiededebit1 with
// kHotWaterMissingButton.
MenuItem effectiveItem(const MenuItem &item) {
    if (item.kind != ItemKind::Button)
        return item;
    const MenuItem *twin = findMenuItem(item.twin);
    if (!twin)
        return item;
    MenuItem m = *twin;
    m.name = item.name;
    m.kind = ItemKind::Button;
    m.hint = item.hint;
    m.twin = item.twin;
    if (item.show != Show::Modeless)
        m.show = item.show;
    if (!item.missingAdditionsText.isEmpty())
        m.missingAdditionsText = item.missingAdditionsText;
    return m;
}

// A log line alone makes an item need a client: Zoneclimaterice1 has no client flag but still
// needs one.
bool needsClient(const MenuItem &item) { return item.client || !item.log.isEmpty(); }

// With logRoom the room name goes first: room "Camera 2" and DateleCamerelor1 give "Camera 2
// Datele camerei ".
QString logTextFor(const MenuItem &item, const QString &room) {
    if (item.log.isEmpty())
        return {};
    return item.logRoom ? room + item.log : item.log;
}

// Writes only the Context fields named under the item's preset and leaves every other field as it
// was; the pending pick flags, roomDataFromMenu and quickProjectMode are only ever set to 1 here,
// never cleared.
void applyPreset(const MenuItem &item, Context &c, const QString &clientBox) {
    switch (item.preset) {
    case Preset::None:
        break;
    case Preset::ViewTracking:
        c.viewTrackingOff = 1;
        break;
    case Preset::ZoneClima:
        c.viewTrackingOff = 1;
        c.zonePickerKind = QStringLiteral("clima");
        break;
    case Preset::ZoneVant:
        c.viewTrackingOff = 1;
        c.zonePickerKind = QStringLiteral("vant");
        break;
    case Preset::InitialData:
        c.viewTrackingOff = 1;
        c.roomElementKind = QStringLiteral("Nr incaperi");
        break;
    case Preset::WallLibrary:
    case Preset::CeilingLibrary:
    case Preset::FloorLibrary:
        // Exactly one of the three library flags ends true, the one matching the preset.
        c.wallLibraryActive = item.preset == Preset::WallLibrary;
        c.ceilingLibraryActive = item.preset == Preset::CeilingLibrary;
        c.floorLibraryActive = item.preset == Preset::FloorLibrary;
        c.viewTrackingOff = 1;
        break;
    case Preset::RoomElement:
        c.roomElementKind = item.kindValue;
        c.viewTrackingOff = 1;
        // Both window kinds and both door kinds match by prefix; Tavan and Luminator must match
        // exactly; walls, floors and posts raise no pick flag.
        if (item.kindValue.startsWith(QLatin1String("Fereastra")))
            c.pendingWindowPick = 1;
        else if (item.kindValue.startsWith(QLatin1String("Usa")))
            c.pendingDoorPick = 1;
        else if (item.kindValue == QLatin1String("Tavan"))
            c.pendingCeilingPick = 1;
        else if (item.kindValue == QLatin1String("Luminator"))
            c.pendingSkylightPick = 1;
        break;
    case Preset::RoomData:
        c.viewTrackingOff = 1;
        c.roomDataFromMenu = 1;
        break;
    case Preset::Compensation:
    case Preset::HotWaterPersons:
    case Preset::HotWaterFlow:
    case Preset::Multiplication:
        break; // these read tables or ask: the main window does them
    case Preset::QuickDwellings:
    case Preset::QuickAssociations:
        // Quick sizing turns floor heating mode off and marks exactly one of dwellings or
        // associations.
        c.floorHeatingMode = 0;
        c.quickForDwellings = item.preset == Preset::QuickDwellings;
        c.quickForAssociations = item.preset == Preset::QuickAssociations;
        c.quickProjectMode = 1;
        break;
    case Preset::Heating:
    case Preset::ImageCentre:
    case Preset::DesignFlow:
        c.viewTrackingOff = 1;
        // These presets work in the project folder with no client name; Radiant differs only in
        // taking the name from clientBox.
        c.designFolder = c.projectFolder;
        c.clientName.clear();
        break;
    case Preset::Radiant:
        c.viewTrackingOff = 1;
        c.designFolder = c.projectFolder;
        c.clientName = clientBox;
        break;
    case Preset::UnitDefine:
        // The only preset that sets viewTrackingOff back to 0.
        c.viewTrackingOff = 0;
        c.unitDefineMode = 1;
        break;
    }
}

} // namespace zp::core
