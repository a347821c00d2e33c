#include "framework/TGameView.h"

int TGameView::Render3D() { return OnRender3D(); }
int TGameView::Render2D() { return OnRender2D(); }
int TGameView::OnRender3D() { return 0; }
int TGameView::OnRender2D() { return 0; }
int TGameView::OnSetGameView(std::shared_ptr<TGameView>) { return 0; }
int TGameView::OnLeaveGameView(std::shared_ptr<TGameView>) { return 0; }
int TGameView::OnPreRender3D() { return 0; }
int TGameView::OnPostRender3D() { return 0; }
int TGameView::OnPreRender2D() { return 0; }
int TGameView::OnPostRender2D() { return 0; }
int TGameView::Destroy() { return 0; }
