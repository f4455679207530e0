// The team battle's forms: the form-up button refills the acting fighter's Ki level and ends
// the turn below a full level, and at a full level raises one form or opens the form fan, whose
// high button jumps to the highest open form. Enemies never change form here.
#pragma once

#include <string>

#include "DauDoi/TeamPart.h"

class NhanVat;

class TeamForms : public TeamPart {
  public:
    explicit TeamForms(DauDoi& battle) : TeamPart(battle) {}

    void TransClick();
    void HighTransClick();
    // Raises the player fighter to form 1 to 3: portrait, model, statistics, title.
    void UpFormHeroes(NhanVat* fighter, int form);
    // The picture of the form buttons for a form, on the high button (1) or not (0).
    static const char* GetImageTrans(int form, int high);

  private:
    void refillKi(NhanVat* fighter);
    void openFormFan(int form);
    // The form changes now; the same turn goes on with the buttons 1 s later.
    void raiseForm(NhanVat* fighter, int form);
};
