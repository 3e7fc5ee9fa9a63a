#pragma once
// TMainForm ("Fotografii"): the photo list of a client's project, the JPEG and bitmap
// files of its folder beside a view of the chosen one; "Zoom" starts the outside viewer.

#include "platform/forms/form.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

class TMainForm : public zp::Form {
    Q_OBJECT
public:
    explicit TMainForm(const QString &folder, QWidget *parent = nullptr);

    void FileListBox1Click();
    void Image1DblClick();
    void CheckBox1Click();
    void BitBtn1Click(); // "Zoom"

    QLabel *Label1 = nullptr;        // the client's name
    QPushButton *BitBtn1 = nullptr;  // "Zoom"
    QCheckBox *CheckBox1 = nullptr;  // "Central"
    QListWidget *FileListBox1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image1 = nullptr;

    // The files of the folder that match "*.jpg;*.bmp", without regard to case.
    static QStringList picturesIn(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    QString m_folder;
    QPixmap m_picture;
    bool m_stretch = false;
};
