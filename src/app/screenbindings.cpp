// Binds menu items to the screens they open.
