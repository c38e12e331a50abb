#pragma once

#include "masters/core/citymastercore.h"
#include "editor/tableeditor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// The city master: create, edit, delete and print the destination cities. No
// menu opens it.
class CityMasterWindow : public TableEditor {
    Q_OBJECT
public:
    explicit CityMasterWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void ResetCityEntry();

    QLineEdit *txtCityCode;
    QLineEdit *txtCityName;
    QComboBox *cboHubName;
    QComboBox *cboRegion;
    QComboBox *cboState;
    QListWidget *lstCityList;
    QLabel *lblViewStatus, *lblEscStatus;  // the key hints while a text box has the focus

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Purpose { None, Edit, Delete, View };
    bool FillCityList();
    void fillLists();
    void EnableCityFields(bool enabled);
    void listKey(bool view);  // F1 (view) or F3 in the code
    void codeEnter();
    void listDone(bool enter);  // Enter or Esc in the list
    void showList();

    QString m_mode;
    Purpose m_purpose = Purpose::None;
    QString m_loadedCode, m_loadedName;
};

}  // namespace masters
