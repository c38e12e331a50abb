// Screens of the application shell.
