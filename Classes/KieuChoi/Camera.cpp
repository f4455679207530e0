// The follow camera of the wide maps. For now the world layer and its backgrounds stay where
// building put them; the camera comes with the wide-map background.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::UpdateBackGroundImage() {}
