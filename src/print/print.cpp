// Page printer, line printer, print targets and preview.
