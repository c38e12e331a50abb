// Weighing-scale reader and QR images.
