-- Order intake reference data: style categories of the demo articles and HS code names.
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('RZ301-B---1-----01', 'B1', 'BRA', 'RAZI');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('CT210-K---2-----03', 'K1', 'BRIEF', 'CRTE');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('DD110-B---1-----02', 'B2', 'BRA', 'DADU');
insert into tbl_hscode (hscode, hsname) values ('6212.10', 'Brassieres');
insert into tbl_hscode (hscode, hsname) values ('6108.22', 'Briefs and panties of man-made fibres');
