#pragma once

#include <cstdint>
#include <string>

class CDialog;

// One exchange between a dialog's controls and its members, in one direction.
// Texts are UTF-8. A drop-down or list box gives the text of its selected item
// (empty when none). Copying out leaves a drop-down alone; a list box selects
// the first item that begins with the text, case ignored (none for empty text).
class DataExchange {
  public:
    DataExchange(CDialog& owner, bool saveAndValidate) : dialog(owner), saving(saveAndValidate) {}

    bool Saving() const { return saving; }
    void Text(int id, std::string& value);
    void Moment(int id, std::int64_t& value);
    void Check(int id, int& value);

    // Binds a control member to its control.
    template <class T> void Control(int id, T*& member);

  private:
    CDialog& dialog;
    bool saving;
};

#include "dialog.h"

template <class T> void DataExchange::Control(int id, T*& member) {
    member = dialog.ControlAs<T>(id);
}
