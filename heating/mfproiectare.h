#pragma once
// "Proiectare Retea": the network design hub. Lists the heated rooms of the thermal
// balance with their total need, keeps that list in the project's room table
// camere.db for the radiator choice, makes sure the parts list exists and opens the
// radiator choice for the room the designer clicks.

#include "platform/forms/form.h"

class QLabel;
class QPushButton;
namespace zp {
class StringGrid;
}

class Tmfproiectare : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfproiectare(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;               // "Proiectarea retelei si componentelor sale"
    QLabel *Label2 = nullptr;               // " Incaperile incalzite conform bilantului rerovi"
    zp::StringGrid *StringGrid1 = nullptr;  // rooms: name, need in W, "*" once visited in this run
    QPushButton *BitBtn1 = nullptr;         // "Inapoi"

    // Every activation: refills the room table and the list; creates the parts list
    // when it is missing.
    void FormActivate() override;
    // Refills camere.db from the thermal balance of the project.
    void verificare();
    // Opens the radiator choice for the room of the clicked row.
    void StringGrid1SelectCell(int col, int row);
    void BitBtn1Click();
    // Another project is started: the rooms listed, with their marks, go.
    void letGoOfProject();
};

// The one instance, created on first use and kept for the run.
Tmfproiectare *mfproiectare();
