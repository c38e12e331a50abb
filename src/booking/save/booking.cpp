// Counter booking: tariffs, number series, save and screens.
